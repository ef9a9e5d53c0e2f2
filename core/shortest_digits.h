// SPDX-License-Identifier: GPL-3.0-or-later
// The digits of the shortest decimal, for the writers of shortest texts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

// value = 0.d1d2...dn × 10^exponent, with d1 and dn not 0. At most 21
// digits tell 64 bits of significand apart.
struct DecimalDigits {
  std::array<char, 32> digits;
  int count = 0;
  int exponent = 0;

  void Append(int digit) {
    if (count < static_cast<int>(digits.size())) digits[count++] = static_cast<char>('0' + digit);
  }
  std::string_view Text() const { return {digits.data(), static_cast<std::size_t>(count)}; }
};

// The shortest digits of significand × 2^exponent that a reader rounding
// to nearest, ties to even, gives back; of several, the nearest, and the
// larger when both are as near. `unequalGaps`: the value is a power of two
// whose lower neighbour is half as far as its upper one. Computed in
// integers of 64 to 192 bits for values from about 1e-19 to 7e19; false
// outside that range, with `digits` unchanged.
bool ShortestDigitsInWideIntegers(std::uint64_t significand, int exponent, bool unequalGaps,
                                  DecimalDigits& digits);

}  // namespace tavelin::inline TAVELIN_BACKEND
