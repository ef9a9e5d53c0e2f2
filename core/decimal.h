// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal text to extended values and back. Texts are byte strings, the
// decimal point is always ".", positions count from 1, and nothing depends on
// the locale.
#pragma once

#include <string>
#include <string_view>

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

struct ParsedDecimal {
  Extended value;
  int position;  // 0 on success, else the 1-based index of the first unfitting character
};

// Reads [blanks][+|-][digits][.[digits]][(E|e)[+|-]digits]. Leading blanks
// (code 32 only) are skipped; nothing may follow the number. The end of the
// text counts as the character at length + 1. On failure `value` means nothing.
//   ParseDecimal(" 5")     -> {5, 0}
//   ParseDecimal("2.5E-3") -> {0.0025, 0}
//   ParseDecimal("E5")     -> {0, 0}       (the mantissa may be empty)
//   ParseDecimal("-e2")    -> {-0, 0}
//   ParseDecimal("1e6000") -> {+Inf, 0}    (scales of 5120 and more give infinity)
//   ParseDecimal("")       -> position 1;  "12x" -> 3;  "1e+" -> 4
// Throws FloatingPointFailure (overflow) when the digits alone exceed the
// extended range, or the scaling does ("1e5000").
ParsedDecimal ParseDecimal(std::string_view text);

// Writes `value` with `decimals` places (0 to 216; more are taken as 216).
// Values below 10 are held to 17 places before rounding half-up, larger ones
// to 18 significant digits (19 in [10, 16) times a power of ten), then zeros.
// From 2^120 on, the ten-character exponent form is used.
//   FormatFixed(87242574.469437922089, 12) -> "87242574.469437922100"
//   FormatFixed(9.9995, 3)                 -> "10.000"
//   FormatFixed(-0.0001, 3)                -> "-0.000"
//   FormatFixed(1e40, 3)                   -> " 1.0E+0040"
//   FormatFixed(infinity, 3)                -> "+Inf"; NaN -> "Nan"
// Never fails for a value in one of the format's valid encodings; the
// invalid ones (unnormals, for instance) are an invalid operation.
std::string FormatFixed(Extended value, int decimals);

// value × 10^k, through at most three rounded products (or quotients) with
// the nearest extended powers of ten 10^(k mod 32), 10^(32·j), 10^(512·i).
// k >= 5120 gives +Inf and k <= -5120 gives 0, whatever the value.
// Throws FloatingPointFailure (overflow) when a product leaves the range.
Extended ScalePow10(Extended value, int k);

}  // namespace tavelin::inline TAVELIN_BACKEND
