// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal text to 80-bit values and back, written step by step from the
// rules with exact rational arithmetic: every product, quotient and sum the
// rules name is rounded once, and nothing else is.
//   ParseDecimal("2.5E-3")  -> {nearest to 25, then ÷ 10^4 rounded; 0}
//   FormatFixed(9.9995, 3)  -> "10.000"
//   FormatFixed(1e40, 3)    -> " 1.0E+0040"
#pragma once

#include <string>
#include <string_view>

#include "tests/reference/extended80.h"

namespace tavelin::reference {

// 10^n exactly, and the value nearest to it.
mpq_class ExactPowerOfTen(long n);
Bits PowerOfTen(long n);

struct Parsed {
  Bits value;
  int position;  // 0 on success, else the 1-based index of the first unfitting character
};

Parsed ParseDecimal(std::string_view text);

// value × 10^k through 10^(k mod 32), 10^(32·((k div 32) mod 16)) and
// 10^(512·(k div 512)), each step rounded; k >= 5120 gives +Inf, k <= -5120
// gives +0.
Bits ScalePow10(Bits value, long k);

// `decimals` is taken into 0 … 216.
std::string FormatFixed(Bits value, int decimals);

}  // namespace tavelin::reference
