// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest decimal text of an extended value that reads back as the
// same value: a reader that rounds correctly to 64 bits, ties to even (as
// strtold reads long double on x86-64), gives back exactly these 80 bits.
// Where several texts of that length do, the one nearest the value is
// written. Integer arithmetic only, so every backend writes the same text.
#pragma once

#include <string>

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

// The digits are laid out as JavaScript writes numbers: plain from 1e-6 up
// to below 1e21, otherwise with an exponent.
//   2.2 × 1e-9 (the nearest value)  -> "2.2e-9"
//   4.7 rounded × 1e-9 rounded      -> "4.6999999999999999996e-9"
//   208.333e-9 (the nearest value)  -> "2.08333e-7"
//   1565000                         -> "1565000"
//   0.5 -> "0.5";  1e21 -> "1e+21";  -0 -> "-0"
//   infinity -> "inf", "-inf"; NaNs and the invalid encodings -> "nan"
std::string ShortestDecimal(Extended value);

// The same text, appended to `text`.
void AppendShortestDecimal(Extended value, std::string& text);

// The shortest decimal rounded half-up to `count` significant digits
// (1 to 21), trailing zeros kept: plain from 1e-4 up to below 10^count,
// otherwise with an exponent. Infinities and NaNs as ShortestDecimal has them.
//   0.0015915494 -> "0.001592" (4);  1.5915494e-7 -> "1.592e-7";  0.5 -> "0.5000"
std::string SignificantDecimal(Extended value, int count);

// The same text from integers of any size alone. ShortestDecimal computes
// most values in 128 bits instead; this is the yardstick that path meets.
std::string ShortestDecimalByBigIntegers(Extended value);

}  // namespace tavelin::inline TAVELIN_BACKEND
