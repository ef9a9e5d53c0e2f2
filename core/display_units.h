// SPDX-License-Identifier: GPL-3.0-or-later
// The units a quantity's results are shown in, and the rescaling into
// them with the window's 3 decimals.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/floating_point.h"
#include "core/quantities.h"

namespace tavelin::inline TAVELIN_BACKEND {

// The units a quantity is shown in, largest first: GHz MHz KHz Hz mHz uHz;
// H mH uH nH pH fH; F mF uF nF pF fF aF; m mm um; Wnd; MOhm kOhm Ohm mOhm
// uOhm. A unit divides the value by its factor or, below the base unit,
// multiplies it, as the window's frequency and inductance tables do.
struct DisplayUnit {
  std::string_view text;
  Extended factor;
  bool divides;
};
std::span<const DisplayUnit> DisplayUnits(Quantity quantity);

// The unit `name` names for the quantity: one of its texts, or one of the
// window's selector entries ("Mhz", "KHz"), or one that matches
// ignoring case where that does not take milli for mega ("ghz", "nf",
// "khz"; "mhz" is mHz and "MM" none), µ for u. None otherwise.
const DisplayUnit* FindDisplayUnit(Quantity quantity, std::string_view name);

// The quantity's unit texts, for a message: "GHz MHz KHz Hz".
std::string UnitTexts(Quantity quantity);

// The value in the unit with 3 decimals and the unit's text, as the window
// rescales ("1.565 MHz"); without a unit, the largest in which the number
// is at least 1 in magnitude, or the smallest, and the next larger one
// where the text would read 1000.000 ("1.000 uH", not "1000.000 nH");
// below 1 in the smallest, 4 significant digits of its shortest decimal
// ("0.1592 uHz", "1.592e-20 aF", a Q of "0.001592").
// Throws FloatingPointFailure (overflow) when rescaling leaves the range.
std::string Rescaled(Quantity quantity, Extended value, const DisplayUnit* unit = nullptr);

}  // namespace tavelin::inline TAVELIN_BACKEND
