// SPDX-License-Identifier: GPL-3.0-or-later
// A known's value as tavelin-calc and the design forms take it, turned into
// the text the window's reader reads (Windows-1252): values as datasheets
// print them, with µ (U+00B5 or U+03BC) for u and the known's own unit after
// the value (in any ASCII case), with or without one space before it. A length's unit m counts
// only after a prefix letter, so that "10m" keeps its meaning of 10 milli.
//   L: "4,7µH" -> "4,7u"   C: "2,2 nF" -> "2,2n"   f: "7,1MHz" -> "7,1M"
//   D: "10mm" -> "10m"     d: "5um" -> "5u"        D: "10m" -> "10m"
//   f: "1 Hz" -> "1"       "4µ7" -> "4u7"          "2,2n" -> "2,2n"
// Anything else is left as typed, for the reader to accept or refuse.
#pragma once

#include <string>
#include <string_view>

#include "core/floating_point.h"
#include "core/quantities.h"

namespace tavelin::inline TAVELIN_BACKEND {

// Assigns the field text of `utf8` to `text`, reusing its room.
void AssignFieldText(std::string_view utf8, Quantity quantity, std::string& text);

std::string FieldText(std::string_view utf8, Quantity quantity);

// Whether `text` ends with the quantity's unit, so that its field text
// differs from it ("2,2nF", not "10m").
bool EndsWithUnit(std::string_view text, Quantity quantity);

// Whether `token` is only the quantity's unit, with or without a prefix
// ("nF", "µH", "MHz", "mm"), as it stands apart from its value in a row
// whose values are separated by blanks: "2,2 nF".
bool IsUnitOf(std::string_view token, Quantity quantity);

}  // namespace tavelin::inline TAVELIN_BACKEND
