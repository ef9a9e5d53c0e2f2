// SPDX-License-Identifier: GPL-3.0-or-later
// What a native Entwurf window shows besides the result's own texts: the
// status line, the chart's caption and cursor, and the link that opens
// Entwurf with the calculator window's texts. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/design/DesignChart.h"
#include "ui/design/DesignResult.h"

namespace tavelin::design {

// A field's label: "Frequenz f".
std::string FieldLabel(Quantity quantity);

// What the result says in one line, empty when it is solved:
//   "Es fehlt: Frequenz f, Kapazität C."
//   "Induktivität L: Error, invalid input data [4] !"
//   "L: negativer Wert, nur positive Werte sind möglich"
std::string StatusText(const DesignResult& result);

// The points the cursor steps through: the standard values where there
// are any, the first curve's points otherwise.
const std::vector<ChartPoint>& CursorPoints(const Chart& chart);

// The cursor's text at a point: "C = 47p: f = 7.341 MHz".
std::string CursorText(const Chart& chart, const ChartPoint& point);

// The chart described in words, for the chart's accessible description:
//   "f gegen C, doppelt logarithmisch; die Punkte sind die Normwerte. ..."
std::string ChartCaption(const Chart& chart);

// The link that opens Entwurf with the calculator window's texts: the
// tank's L and C, the coil's D, l and N, under the question f.
//   "q=f&L=4u7&C=1n&D=10&l=12&N=5"
std::string CalculatorLink(std::string_view inductance, std::string_view capacitance,
                           std::string_view diameter, std::string_view length,
                           std::string_view turns);

// A link's query from what a user pastes: the whole address or the part
// after "?" (without a "#..." fragment).
std::string_view QueryOfLink(std::string_view link);

}  // namespace tavelin::design
