// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest digits found directly, without producing them one by one.
// With v = X · 2^-s for the value and the half-way points to its
// neighbours (X = 4f and 4f ± 2, or 4f - 1 below a power of two), the
// numbers that read back as v are those inside [low, high], the ends
// included for an even significand. Scaled by 10^K to integers d at a
// level -K where several fit, the shortest is the multiple of the largest
// power of ten among them, and of the (at most two) such multiples around
// v, the nearer one, the larger on a tie. That is what Burger and Dybvig's
// digits give, by the same exact comparisons.
//
// The scaling X · 10^K / 2^s is done as X · 5^K / 2^(s-K): with K <= 38,
// 5^K < 2^89 and the product stays below 2^156, in three 64-bit words.
#include <array>
#include <bit>
#include <cstring>

#include "core/shortest_digits.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

__extension__ typedef unsigned __int128 Unsigned128;

constexpr int WidestLevel = 38;  // 5^38 < 2^89, 10^38 < 2^127

template <typename Integer, int Base>
constexpr std::array<Integer, WidestLevel + 1> PowersOf() {
  std::array<Integer, WidestLevel + 1> powers{};
  powers[0] = 1;
  for (int i = 1; i <= WidestLevel; ++i) powers[i] = powers[i - 1] * Base;
  return powers;
}
constexpr auto PowersOfFive = PowersOf<Unsigned128, 5>();
constexpr auto PowersOfTen = PowersOf<Unsigned128, 10>();
constexpr auto PowersOfTen64 = [] {
  std::array<std::uint64_t, 20> powers{};
  for (std::size_t i = 0; i < powers.size(); ++i) powers[i] = static_cast<std::uint64_t>(PowersOfTen[i]);
  return powers;
}();

// high · 2^64 + low
struct Unsigned192 {
  Unsigned128 high;
  std::uint64_t low;
};

Unsigned192 operator+(const Unsigned192& a, const Unsigned192& b) {
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

// a - b, where b <= a.
Unsigned192 operator-(const Unsigned192& a, const Unsigned192& b) {
  return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

Unsigned192 Widened(Unsigned128 a) { return {a >> 64, static_cast<std::uint64_t>(a)}; }

// f · p, for p below 2^124 so that the product fits.
Unsigned192 Multiply(std::uint64_t f, Unsigned128 p) {
  const Unsigned128 lower = Unsigned128{f} * static_cast<std::uint64_t>(p);
  const Unsigned128 upper = Unsigned128{f} * static_cast<std::uint64_t>(p >> 64);
  return {upper + (lower >> 64), static_cast<std::uint64_t>(lower)};
}

// floor(a / 2^t), 0 <= t < 192, for quotients below 2^128; and whether
// anything was cut off.
struct Quotient {
  Unsigned128 floor;
  bool inexact;
};
Quotient ShiftRight(const Unsigned192& a, int t) {
  if (t == 0) return {(a.high << 64) | a.low, false};
  if (t < 64) return {(a.high << (64 - t)) | (a.low >> t), (a.low << (64 - t)) != 0};
  if (t == 64) return {a.high, a.low != 0};
  const int u = t - 64;
  return {a.high >> u, a.low != 0 || (a.high << (128 - u)) != 0};
}

// Drops `Digits` last digits from all three when a multiple of 10^Digits
// still lies in (belowLowest, highest], which is when highest is less than
// that many integers above one; then `value` stays exact only if the
// digits dropped from it were zeros.
struct Candidates {
  Unsigned128 highest, belowLowest, value;
  bool valueExact;
  int zeros = 0;
};

template <typename Integer, int Digits>
Integer Remainder(Integer n) {
  constexpr Integer Power = static_cast<Integer>(PowersOfTen[Digits]);
  if constexpr (sizeof(Integer) == sizeof(Unsigned128)) {
    // 2^64 leaves 6 when divided by 10.
    static_assert(Digits == 1);
    const auto high = static_cast<std::uint64_t>(n >> 64), low = static_cast<std::uint64_t>(n);
    return (high % 10 * 6 + low % 10) % 10;
  } else {
    return n % Power;
  }
}

template <typename Integer, int Digits>
bool Drop(Integer& highest, Integer& belowLowest, Integer& value, Candidates& c) {
  constexpr Integer Power = static_cast<Integer>(PowersOfTen[Digits]);
  if (highest - belowLowest <= Remainder<Integer, Digits>(highest)) return false;
  highest /= Power;
  belowLowest /= Power;
  c.valueExact = c.valueExact && value % Power == 0;
  value /= Power;
  c.zeros += Digits;
  return true;
}

// The largest power of ten with a multiple inside: one digit at a time in
// 128 bits while the numbers need them, then in 64 bits by one digit, and
// (for short texts) by eight, four, two and one.
void DropTrailingDigits(Candidates& c) {
  while (c.highest >> 64 != 0)
    if (!Drop<Unsigned128, 1>(c.highest, c.belowLowest, c.value, c)) return;
  auto highest = static_cast<std::uint64_t>(c.highest);
  auto belowLowest = static_cast<std::uint64_t>(c.belowLowest);
  auto value = static_cast<std::uint64_t>(c.value);
  if (Drop<std::uint64_t, 1>(highest, belowLowest, value, c)) {
    while (Drop<std::uint64_t, 8>(highest, belowLowest, value, c)) {
    }
    Drop<std::uint64_t, 4>(highest, belowLowest, value, c);
    Drop<std::uint64_t, 2>(highest, belowLowest, value, c);
    Drop<std::uint64_t, 1>(highest, belowLowest, value, c);
  }
  c.highest = highest;
  c.belowLowest = belowLowest;
  c.value = value;
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the `count` digits of n < 10^count backwards from `end`, four at
// a time while there are more, in 32 bits each.
void WriteDigits(std::uint64_t n, int count, char* end) {
  for (; count > 4; count -= 4) {
    const auto four = static_cast<std::uint32_t>(n % 10'000);
    n /= 10'000;
    end -= 4;
    std::memcpy(end, DigitPairs + 2 * (four / 100), 2);
    std::memcpy(end + 2, DigitPairs + 2 * (four % 100), 2);
  }
  auto rest = static_cast<std::uint32_t>(n);
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, DigitPairs + 2 * (rest % 100), 2);
    rest /= 100;
  }
  if (count == 1) end[-1] = static_cast<char>('0' + rest);
}

// The number of digits of n > 0: from its bits (log10 2 ≈ 1233 / 2^12),
// which gives the count or one less.
int DigitCount(std::uint64_t n) {
  const int guess = (std::bit_width(n) * 1233) >> 12;
  return guess + (n >= PowersOfTen64[guess] ? 1 : 0);
}

// The decimal digits of n > 0, below 10^38.
void SetDigits(Unsigned128 n, DecimalDigits& out) {
  constexpr std::uint64_t Nineteen = 10'000'000'000'000'000'000ULL;
  if (n >> 64 == 0) {
    out.count = DigitCount(static_cast<std::uint64_t>(n));
    WriteDigits(static_cast<std::uint64_t>(n), out.count, out.digits.data() + out.count);
    return;
  }
  const Unsigned128 upper = n / Nineteen;
  const int upperCount = DigitCount(static_cast<std::uint64_t>(upper));
  out.count = upperCount + 19;
  WriteDigits(static_cast<std::uint64_t>(upper), upperCount, out.digits.data() + upperCount);
  WriteDigits(static_cast<std::uint64_t>(n - upper * Nineteen), 19,
              out.digits.data() + out.count);
}

}  // namespace

bool ShortestDigitsInWideIntegers(std::uint64_t significand, int exponent, bool unequalGaps,
                                  DecimalDigits& digits) {
  const int s = 2 - exponent;  // v = 4f · 2^-s
  if (s <= 0) return false;
  const bool closed = significand % 2 == 0;  // ties go to the even significand

  // A level where the interval holds an integer or a few: 10^K about its
  // width 2^(2 - s) (log10 2 ≈ 78913 / 2^18), or more. The first level
  // tried leaves the interval at least 3/4 wide, so a second one, ten
  // times wider, always holds an integer.
  int level = static_cast<int>((static_cast<std::int64_t>(2 - s) * 78913) >> 18);
  Unsigned192 scaledValue;
  int t = 0;
  Candidates c;
  for (;; --level) {
    if (-level > WidestLevel) return false;
    const Unsigned128 five = PowersOfFive[-level];
    t = s + level;
    const Unsigned192 product = Multiply(significand, five);
    scaledValue = {(product.high << 2) | (product.low >> 62), product.low << 2};
    const Unsigned192 lowOffset = Widened(unequalGaps ? five : 2 * five);
    const Quotient low = ShiftRight(scaledValue - lowOffset, t);
    const Quotient high = ShiftRight(scaledValue + Widened(2 * five), t);
    const Unsigned128 lowest = low.floor + (closed ? (low.inexact ? 1 : 0) : 1);
    const Unsigned128 highest = high.floor - (closed || high.inexact ? 0 : 1);
    if (highest >= lowest) {
      c.highest = highest;
      c.belowLowest = lowest - 1;
      break;
    }
  }
  const Quotient atLevel = ShiftRight(scaledValue, t);
  c.value = atLevel.floor;
  c.valueExact = !atLevel.inexact;
  DropTrailingDigits(c);

  // Of the multiples just below and above v, the nearer of those inside.
  const Unsigned128 below = c.value, above = below + 1;
  Unsigned128 chosen;
  if (c.valueExact || above > c.highest) {
    chosen = below;  // v itself, or the only one inside
  } else if (below <= c.belowLowest) {
    chosen = above;
  } else {
    // 2v against below + above, exactly: the larger unless 2v is less.
    const Quotient twice = ShiftRight(scaledValue, t - 1);
    chosen = (below + above) * PowersOfTen[c.zeros] > twice.floor ? below : above;
  }

  SetDigits(chosen, digits);
  digits.exponent = digits.count + level + c.zeros;
  return true;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
