// SPDX-License-Identifier: GPL-3.0-or-later
// The two calculators of the window, written against what the window holds:
// field texts, the selected unit index, the stored last result and a
// message function. Each writes its result text through `setResult`.
//
// A floating-point failure (FloatingPointFailure) stops a calculation at the
// failing operation: the stored result and the result text keep whatever
// was written before it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/floating_point.h"
#include "core/quantity.h"

namespace tavelin {

using TextFunction = std::function<void(const std::string& text)>;

}  // namespace tavelin

namespace tavelin::inline TAVELIN_BACKEND {

struct Unit {
  std::string_view entry;  // what the unit selector lists
  Extended factor;         // 0 for "[OFF]", which leaves the result text alone
  std::string_view text;   // what is written after the number
};

// The resonance result is divided by the factor.
inline constexpr std::array<Unit, 5> FrequencyUnits = {{{"[OFF]", 0, ""},
                                                        {"GHz", 1'000'000'000, "GHz"},
                                                        {"Mhz", 1'000'000, "MHz"},
                                                        {"KHz", 1'000, "KHz"},
                                                        {"Hz", 1, "Hz"}}};

// The coil result is multiplied by the factor.
inline constexpr std::array<Unit, 6> InductanceUnits = {{{"[OFF]", 0, ""},
                                                         {"pH", 1'000'000'000'000, "pH"},
                                                         {"nH", 1'000'000'000, "nH"},
                                                         {"uH", 1'000'000, "uH"},
                                                         {"mH", 1'000, "mH"},
                                                         {"H", 1, "H"}}};

// The extended values nearest to the start-up results and to 2π.
inline constexpr Extended StartFrequency = 87'243'000;  // shown as "87.243 MHz"
inline constexpr Extended StartInductance =
    FromEncoding({0x3FE8, 0xDFB22394AD0872F7});  // 208.333e-9, shown as "0.208 uH"
inline constexpr Extended TwoPi = FromEncoding({0x4001, 0xC90FDAA22168C235});

// f = 1 / (√(L·C) · 2π): product, root, times 2π, reciprocal, each step
// rounded. Throws FloatingPointFailure at the failing step.
//   208 × 1e-9, 16 × 1e-12 (as read) -> 87242574.469437922089...
Extended ResonanceFrequency(Extended inductance, Extended capacitance);

// L = ((D'·D')·(N·N)) / l' / 1000 in henry from D' and l', the diameter and
// length in metres divided by 1000, each step rounded. Throws
// FloatingPointFailure at the failing step.
Extended CoilInductance(Extended diameter, Extended length, Extended turns);

// The same f from the inductance and capacitance texts, read in
// that order. Writes "Error" when either is rejected; otherwise stores f in
// `lastFrequency`, writes it with 12 decimals, then rescales it.
//   "208n", "16p", unit "Mhz" -> "87242574.469437922100", then "87.243 MHz"
void CalculateFrequency(std::string_view inductanceText, std::string_view capacitanceText,
                        int unitIndex, Extended& lastFrequency, const TextFunction& setResult,
                        const MessageFunction& showMessage);

// Writes lastFrequency / factor with 3 decimals and the unit text; leaves the
// result alone for "[OFF]" and for an index outside the table.
//   87.243e6, unit "GHz" -> "0.087 GHz"
void ShowFrequency(Extended lastFrequency, int unitIndex, const TextFunction& setResult);

// The same L with D' = D / 1000 and l' = l / 1000, from the turns,
// diameter and length texts, read in that order. Writes "Error"
// when any is rejected; otherwise stores L in `lastInductance`, writes it with
// 12 decimals, then rescales it.
//   "5", "10m", "12m", unit "uH" -> "0.000000208333", then "0.208 uH"
void CalculateInductance(std::string_view turnsText, std::string_view diameterText,
                         std::string_view lengthText, int unitIndex, Extended& lastInductance,
                         const TextFunction& setResult, const MessageFunction& showMessage);

// Writes lastInductance × factor with 3 decimals and the unit text; leaves
// the result alone for "[OFF]" and for an index outside the table.
//   208.333e-9, unit "nH" -> "208.333 nH"
void ShowInductance(Extended lastInductance, int unitIndex, const TextFunction& setResult);

}  // namespace tavelin::inline TAVELIN_BACKEND
