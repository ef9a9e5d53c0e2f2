// SPDX-License-Identifier: GPL-3.0-or-later
// ln x: x = m·2^e with m in [√2/2, √2), ln m = 2·atanh(s), s = (m - 1) /
// (m + 1), and ln 2 split so that e·ln 2 is exact in its leading part.
// e^x: x = k·ln 2 + r with |r| <= ln 2 / 2, e^r by its Taylor series, then
// scaled by 2^k exactly.
#include "core/elementary.h"

#include <array>
#include <cstdint>

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

constexpr Extended Ln2High = FromEncoding({0x3FFE, 0xB17217F7D1CF0000});  // 48 bits
constexpr Extended Ln2Low = FromEncoding({0x3FCD, 0xF35793C7673007E6});
constexpr Extended InverseLn2 = FromEncoding({0x3FFF, 0xB8AA3B295C17F0BC});
constexpr std::uint64_t SqrtTwoSignificand = 0xB504F333F9DE6484;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

constexpr Extended PowerOfTwo(int exponent) {
  return FromEncoding({static_cast<std::uint16_t>(0x3FFF + exponent), IntegerBit});
}

// 2·atanh(s) = 2s·Σ s^(2k) / (2k + 1); for |s| <= 3 - 2√2 the terms to
// k = 13 leave less than 2^-65 out.
Extended TwiceArcTanhOfSmall(Extended s) {
  static const std::array<Extended, 14> reciprocals = [] {
    fpu::Scope scope;
    std::array<Extended, 14> odd;
    for (int k = 0; k < 14; ++k) odd[k] = Extended(1) / (2 * k + 1);
    return odd;
  }();
  const Extended s2 = s * s;
  Extended sum = reciprocals.back();
  for (int k = 12; k >= 0; --k) sum = sum * s2 + reciprocals[k];
  return (s + s) * sum;
}

// e^r for |r| a little over ln 2 / 2: the Taylor series to r^17/17!, as
// 1 + r(1 + r/2 (1 + r/3 (...))).
Extended ExpOfSmall(Extended r) {
  Extended sum = 1;
  for (int n = 17; n >= 1; --n) sum = sum * r / n + 1;
  return sum;
}

}  // namespace

Extended Log(Extended x) {
  fpu::Scope scope;
  fpu::Begin(x);
  if (x != x || x < 0) throw FloatingPointFailure(FloatingPointFailureKind::InvalidOperation);
  if (x == 0) throw FloatingPointFailure(FloatingPointFailureKind::DivisionByZero);
  if (x == Infinity) throw FloatingPointFailure(FloatingPointFailureKind::Overflow);
  int exponent = 0;
  if ((EncodingOf(x).signAndExponent & 0x7FFF) == 0) {  // denormal: normalised exactly
    x = x * PowerOfTwo(64);
    exponent = -64;
  }
  const Encoding80 encoding = EncodingOf(x);
  exponent += (encoding.signAndExponent & 0x7FFF) - 0x3FFF;
  std::uint16_t mantissaExponent = 0x3FFF;
  if (encoding.significand > SqrtTwoSignificand) {
    mantissaExponent = 0x3FFE;
    ++exponent;
  }
  const Extended m = FromEncoding({mantissaExponent, encoding.significand});
  const Extended logOfM = TwiceArcTanhOfSmall((m - 1) / (m + 1));
  const Extended e = exponent;
  return Checked(e * Ln2High + (e * Ln2Low + logOfM));
}

Extended LogOnePlus(Extended x) {
  fpu::Scope scope;
  fpu::Begin(x);
  // Near 0, ln(1 + x) = 2·atanh(x / (2 + x)), with x / (2 + x) well inside
  // the series' range.
  const Extended quarter = PowerOfTwo(-2);
  if (x >= -quarter && x <= quarter) return Checked(TwiceArcTanhOfSmall(x / (x + 2)));
  return Log(Checked(x + 1));
}

Extended Exp(Extended x) {
  fpu::Scope scope;
  fpu::Begin(x);
  if (x != x) throw FloatingPointFailure(FloatingPointFailureKind::InvalidOperation);
  const Extended highest = FromEncoding({0x400C, 0xB17217F7D1CF79AB});  // ln of the largest value
  if (x > highest) throw FloatingPointFailure(FloatingPointFailureKind::Overflow);
  if (x < -11'400) return 0;
  const std::int64_t k = RoundToInt64(x * InverseLn2);
  const Extended kk = k;
  const Extended r = (x - kk * Ln2High) - kk * Ln2Low;
  Extended result = ExpOfSmall(r);
  // 2^k in up to two exact steps, the last rounding once into the denormals.
  int rest = static_cast<int>(k);
  while (rest < -16'000 || rest > 16'000) {
    const int step = rest < 0 ? -16'000 : 16'000;
    result = result * PowerOfTwo(step);
    rest -= step;
  }
  return Checked(result * PowerOfTwo(rest));
}

Extended ArcCosh(Extended y) {
  fpu::Scope scope;
  fpu::Begin(y);
  if (!(y >= 1)) throw FloatingPointFailure(FloatingPointFailureKind::InvalidOperation);
  // As ln(1 + t), t = (y - 1) + √((y - 1)(y + 1)): near 1, y - 1 is exact.
  const Extended aboveOne = y - 1;
  return LogOnePlus(Checked(aboveOne + Sqrt(Checked(aboveOne * (y + 1)))));
}

SineAndCosine SinCos(Extended t) {
  fpu::Scope scope;
  fpu::Begin(t);
  // To t^27/27!: for t <= π/2 the next term is below 2^-70. The series'
  // ratios 1/(n(n+1)) and 1/((n-1)n) are multiplied, not divided by.
  static const std::array<std::array<Extended, 2>, 14> ratios = [] {
    fpu::Scope inner;
    std::array<std::array<Extended, 2>, 14> values{};
    for (int n = 2; n <= 26; n += 2)
      values[n / 2] = {Extended(1) / (n * (n + 1)), Extended(1) / ((n - 1) * n)};
    return values;
  }();
  const Extended t2 = t * t;
  Extended sine = 1, cosine = 1;
  for (int n = 26; n >= 2; n -= 2) {
    sine = 1 - sine * t2 * ratios[n / 2][0];
    cosine = 1 - cosine * t2 * ratios[n / 2][1];
  }
  return {Checked(sine * t), Checked(cosine)};
}

}  // namespace tavelin::inline TAVELIN_BACKEND
