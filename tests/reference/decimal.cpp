// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/decimal.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace tavelin::reference {
namespace {

// Reads decimal text into 80-bit values and writes them back with a fixed number of decimals.
// Parsing gathers the digits by rounded multiply-and-add and applies the exponent through
// ScalePow10. Formatting uses ScalePow10 to bring large values down, takes 18 digits with
// DigitsOf, cuts them with KeepDigits and lays them out. Intermediate roundings show in the
// results, so steps must not be merged or reordered. Failures raised by the arithmetic pass
// through to the caller.
constexpr long ScaleLimit = 5120;
constexpr int MaxDecimals = 216;
// A decimal exponent of 36 is first reached at 2^120, about 1.33 × 10^36; 1.1 × 10^36 still has e
// = 35, with a leading value of 11.
constexpr int LastFixedExponent = 35;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

long Saturate32(const mpz_class& value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return value.get_si();
}

// C++ division truncates toward zero, so an inexact quotient of operands with different signs is
// lowered by one: -1 / 2 gives -1, not 0.
long FloorDivide(long a, long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The exact integer nearest to x >= 0, ties to even.
mpz_class RoundToInteger(const mpq_class& x) {
  mpz_class whole = x.get_num() / x.get_den();
  const mpq_class remainder = x - whole;
  if (remainder > mpq_class(1, 2) || (remainder == mpq_class(1, 2) && mpz_odd_p(whole.get_mpz_t())))
    ++whole;
  return whole;
}

// The carry digit and the 18 digits G of a × 10^17 rounded, then rounded to
// an integer.
struct Digits {
  char carry;
  std::string g;
};

// The caller's a is below 16, so the product has at most 19 digits and the 19th can only be a 1,
// which becomes the carry. 12.5 gives carry 1 and G = 25 followed by zeros; 0.05 gives G = 005
// followed by zeros.
Digits DigitsOf(Bits a) {
  const Bits product = Multiply(a, FromInteger(100'000'000'000'000'000));
  mpz_class d = RoundToInteger(Magnitude(product));
  const mpz_class limit("1000000000000000000");
  Digits digits{'0', ""};
  if (d >= limit) {
    digits.carry = '1';
    d -= limit;
  }
  digits.g = d.get_str();
  digits.g.insert(0, 18 - digits.g.size(), '0');
  return digits;
}

// Keeps n digits of G, rounding half-up at digit n + 1 with the carry
// running to the left, at the end into the carry digit; or, when G is too
// short, pads it with zeros.
void KeepDigits(Digits& digits, long n) {
  if (n >= 18) {
    digits.g.append(static_cast<std::size_t>(n - 18), '0');
    return;
  }
  const bool up = digits.g[static_cast<std::size_t>(n)] >= '5';
  digits.g.resize(static_cast<std::size_t>(n));
  if (!up) return;
  // For 9.9995 with 3 decimals n is 4: the fifth digit, 5, rounds up, 9999 turns into 0000 and the
  // carry becomes 1, which prints as 10.000.
  for (long i = n - 1; i >= 0; --i) {
    char& digit = digits.g[static_cast<std::size_t>(i)];
    if (digit != '9') {
      ++digit;
      return;
    }
    digit = '0';
  }
  digits.carry = '1';
}

std::string ExponentForm(bool negative, Bits a, long e) {
  Digits digits = DigitsOf(a);
  KeepDigits(digits, digits.carry == '1' ? 1 : 2);
  std::string shown;
  // The carry may come from DigitsOf (a = 12) or from rounding (9.96 becomes 10.0). Either way the
  // value has one more digit before the point, so the carry leads and the exponent grows by one.
  if (digits.carry == '1') {
    shown = {digits.carry, digits.g[0]};
    ++e;
  } else {
    shown = digits.g.substr(0, 2);
  }
  char exponent[24];
  std::snprintf(exponent, sizeof exponent, "%04ld", e);
  return std::string(negative ? "-" : " ") + shown[0] + "." + shown[1] + "E+" + exponent;
}

}  // namespace

mpq_class ExactPowerOfTen(long n) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(n < 0 ? -n : n));
  return n < 0 ? mpq_class(1, power) : mpq_class(power);
}

Bits PowerOfTen(long n) { return Round(ExactPowerOfTen(n), false); }

Parsed ParseDecimal(std::string_view text) {
  const std::size_t length = text.size();
  // Turns a zero-based index into a one-based position. Text that ends too soon reports one past
  // its end: "1E" gives 3, and empty text gives 1.
  const auto failAt = [](std::size_t index) { return Parsed{{0, 0}, static_cast<int>(index + 1)}; };
  if (length == 0) return failAt(0);
  std::size_t i = 0;
  while (i < length && text[i] == ' ') ++i;
  bool negative = false;
  if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == length) return failAt(i);

  const Bits ten = FromInteger(10);
  Bits v{0, 0};
  mpz_class fractionDigits = 0;
  // Each digit costs two roundings, so a run too long for 64 bits can differ from the same number
  // rounded once.
  const auto append = [&](char digit) { v = Add(Multiply(v, ten), FromInteger(digit - '0')); };
  // Digits are optional on both sides of the point, so "." and "E5" both read as zero.
  for (; i < length && IsDigit(text[i]); ++i) append(text[i]);
  if (i < length && text[i] == '.') {
    for (++i; i < length && IsDigit(text[i]); ++i, ++fractionDigits) append(text[i]);
  }

  mpz_class exponent = 0;
  if (i < length) {
    if (text[i] != 'E' && text[i] != 'e') return failAt(i);
    ++i;
    bool negativeExponent = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == length) return failAt(i);
    for (; i < length; ++i) {
      if (!IsDigit(text[i])) return failAt(i);
      exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  // Exponents and scales are 32-bit numbers that saturate.
  const mpz_class k = mpz_class(Saturate32(exponent)) - Saturate32(fractionDigits);
  // For "2.5E-3" the exponent -3 less one fraction digit gives k = -4. The difference is taken in
  // big integers, so it cannot overflow before it is saturated.
  v = ScalePow10(v, Saturate32(k));
  return {negative ? Negate(v) : v, 0};
}

Bits ScalePow10(Bits value, long k) {
  if (k == 0) return value;
  // The limits are checked before the value is looked at, so even zero becomes +Inf here.
  if (k >= ScaleLimit) return {0x7FFF, std::uint64_t{1} << 63};
  if (k <= -ScaleLimit) return {0, 0};
  const long m = k > 0 ? k : -k;
  const auto apply = [&](long power) {
    // Negative scales divide by a positive power, because 10^n is exact in 64 bits up to n = 27
    // while 10^-n never is.
    value = k > 0 ? Multiply(value, PowerOfTen(power)) : Divide(value, PowerOfTen(power));
  };
  // For k = 1000 the steps are 8, 480 and 512. This first step runs even for a remainder of 0,
  // multiplying or dividing by 1.
  apply(m % 32);
  if ((m / 32) % 16 != 0) apply(32 * ((m / 32) % 16));
  if (m / 512 != 0) apply(512 * (m / 512));
  return value;
}

std::string FormatFixed(Bits value, int decimals) {
  const bool negative = IsNegative(value);
  if ((value.signAndExponent & 0x7FFF) == 0x7FFF) {
    // Only the upper half of the significand is compared, so a NaN whose upper half matches prints
    // as infinity.
    if ((value.significand >> 32) == 0x80000000u) return negative ? "-Inf" : "+Inf";
    return "Nan";
  }
  const long p = std::clamp(decimals, 0, MaxDecimals);
  Bits a = negative ? Negate(value) : value;
  long e = 0;
  if (Magnitude(a) >= 10) {
    for (;;) {
      const long exponent = (a.signAndExponent & 0x7FFF) - 16383;
      // 19728 / 65536 is just under log10(2), so q does not overshoot. For 1e40 the binary
      // exponent 132 gives q = 39 and leaves a near 10; its exponent 3 then gives q = 0 and ends
      // the loop.
      const long q = FloorDivide(exponent * 19728, 65536);
      if (q == 0) break;
      a = ScalePow10(a, -q);
      e += q;
    }
    if (e > LastFixedExponent) return ExponentForm(negative, a, e);
  }

  // Digits of G to keep: e + 1 before the point and p after it. A carry digit comes on top of
  // these.
  const long n = e + 1 + p;
  Digits digits = DigitsOf(a);
  KeepDigits(digits, n);
  std::string text = negative ? "-" : "";
  if (digits.carry == '1') text += '1';
  text += digits.g.substr(0, static_cast<std::size_t>(e + 1));
  if (p > 0) text += "." + digits.g.substr(static_cast<std::size_t>(e + 1));
  return text;
}

}  // namespace tavelin::reference
