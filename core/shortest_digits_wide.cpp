// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest digits found directly, without producing them one by one.
// With v = X · 2^-s for the value and the half-way points to its
// neighbours (X = 4f and 4f ± 2, or 4f - 1 below a power of two), the
// numbers that read back as v are those inside [low, high], the ends
// included for an even significand. Scaled by 10^-k to integers d at a
// level k where several fit, the shortest is the multiple of the largest
// power of ten among them, and of the (at most two) such multiples around
// v, the nearer one, the larger on a tie. That is what Burger and Dybvig's
// digits give, by the same exact comparisons.
#include <algorithm>
#include <array>

#include "core/shortest_digits.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

__extension__ typedef unsigned __int128 Unsigned128;

constexpr int WidestLevel = 38;  // 10^38 < 2^127

// high · 2^128 + low
struct Unsigned256 {
  Unsigned128 high, low;
};

Unsigned256 Multiply(Unsigned128 a, Unsigned128 b) {
  const auto a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
  const auto b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
  const Unsigned128 p00 = Unsigned128{a0} * b0, p01 = Unsigned128{a0} * b1;
  const Unsigned128 p10 = Unsigned128{a1} * b0, p11 = Unsigned128{a1} * b1;
  const Unsigned128 middle =
      (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64),
          (middle << 64) | static_cast<std::uint64_t>(p00)};
}

// floor(x / 2^s), 0 <= s < 256, and whether anything was cut off; `fits`
// is false when the quotient needs more than 128 bits.
struct Quotient {
  Unsigned128 floor;
  bool inexact, fits;
};
Quotient ShiftRight(const Unsigned256& x, int s) {
  if (s == 0) return {x.low, false, x.high == 0};
  if (s < 128) {
    const Unsigned128 cut = x.low & ((Unsigned128{1} << s) - 1);
    return {(x.low >> s) | (x.high << (128 - s)), cut != 0, (x.high >> s) == 0};
  }
  const int t = s - 128;
  const Unsigned128 cut = t == 0 ? 0 : x.high & ((Unsigned128{1} << t) - 1);
  return {x.high >> t, x.low != 0 || cut != 0, true};
}

constexpr std::array<Unsigned128, WidestLevel + 1> PowersOfTen = [] {
  std::array<Unsigned128, WidestLevel + 1> powers{};
  powers[0] = 1;
  for (int i = 1; i <= WidestLevel; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// The decimal digits of n > 0, below 10^38.
void SetDigits(Unsigned128 n, DecimalDigits& out) {
  constexpr std::uint64_t Nineteen = 10'000'000'000'000'000'000ULL;
  char text[40];
  char* end = text + sizeof text;
  char* first = end;
  // Two digits at a time; `padded` writes all 19 of a lower part.
  const auto writeDown = [&](std::uint64_t part, bool padded) {
    static constexpr char Pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char* const stop = first - 19;
    while (part >= 10 || (padded && first - 2 > stop)) {
      const auto pair = static_cast<unsigned>(part % 100);
      part /= 100;
      *--first = Pairs[2 * pair + 1];
      *--first = Pairs[2 * pair];
    }
    if (part != 0 || (padded && first > stop)) *--first = static_cast<char>('0' + part);
    while (padded && first > stop) *--first = '0';
  };
  if ((n >> 64) != 0) {
    const Unsigned128 upper = n / Nineteen;
    writeDown(static_cast<std::uint64_t>(n - upper * Nineteen), true);
    n = upper;
  }
  writeDown(static_cast<std::uint64_t>(n), false);
  out.count = static_cast<int>(end - first);
  std::copy(first, end, out.digits.begin());
}

}  // namespace

std::optional<DecimalDigits> ShortestDigitsInWideIntegers(std::uint64_t significand, int exponent,
                                                          bool unequalGaps) {
  const int s = 2 - exponent;  // v = 4f · 2^-s
  if (s <= 0 || s > 200) return std::nullopt;
  const Unsigned128 value = Unsigned128{significand} << 2;
  const Unsigned128 low = value - (unequalGaps ? 1 : 2), high = value + 2;
  const bool closed = significand % 2 == 0;  // ties go to the even significand

  // A level where the interval holds an integer or a few: 10^k about its
  // width 2^(2 - s) (log10 2 ≈ 78913 / 2^18), or less.
  int level = static_cast<int>((static_cast<std::int64_t>(2 - s) * 78913) >> 18);
  Unsigned128 lowest = 0, highest = 0, scale = 0;
  for (;; --level) {
    if (level > 0 || -level > WidestLevel) return std::nullopt;
    scale = PowersOfTen[-level];
    const Quotient lowQuotient = ShiftRight(Multiply(low, scale), s);
    const Quotient highQuotient = ShiftRight(Multiply(high, scale), s);
    if (!lowQuotient.fits || !highQuotient.fits) return std::nullopt;
    lowest = lowQuotient.floor + (closed ? (lowQuotient.inexact ? 1 : 0) : 1);
    highest = highQuotient.floor - (closed || highQuotient.inexact ? 0 : 1);
    if (highest >= lowest) break;
  }

  // The largest power of ten, 10^zeros, with a multiple inside: dropping
  // the last digits of the highest integer and of the one below the lowest
  // while they still differ, first one, then (for short texts) by eight,
  // four, two and one. The value's integer part loses its digits
  // alongside, and whether it was a multiple is kept.
  const Unsigned256 scaledValue = Multiply(value, scale);
  const Quotient atLevel = ShiftRight(scaledValue, s);
  Unsigned128 highestMultiple = highest, belowLowest = lowest - 1, valueMultiple = atLevel.floor;
  bool valueExact = !atLevel.inexact;
  int zeros = 0;
  const auto drop = [&](int digits) {
    const Unsigned128 power = PowersOfTen[digits];
    if (highestMultiple / power <= belowLowest / power) return false;
    highestMultiple /= power;
    belowLowest /= power;
    valueExact = valueExact && valueMultiple % power == 0;
    valueMultiple /= power;
    zeros += digits;
    return true;
  };
  if (drop(1)) {
    while (drop(8)) {
    }
    for (const int digits : {4, 2, 1}) drop(digits);
  }

  // Of the multiples just below and above v, the nearer of those inside.
  const Unsigned128 below = valueMultiple, above = below + 1;
  Unsigned128 chosen;
  if (valueExact || above > highestMultiple) {
    chosen = below;  // v itself, or the only one inside
  } else if (below <= belowLowest) {
    chosen = above;
  } else {
    // 2v against below + above, exactly: the larger unless 2v is less.
    const Quotient twice = ShiftRight(scaledValue, s - 1);
    chosen = (below + above) * PowersOfTen[zeros] > twice.floor ? below : above;
  }

  DecimalDigits digits;
  SetDigits(chosen, digits);
  digits.exponent = digits.count + level + zeros;
  return digits;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
