// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/extended80.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace tavelin::reference {
namespace {

// Carries out arithmetic on 80-bit extended values, held as a word of sign and exponent and a
// 64-bit significand with an explicit integer bit. Finite operands become exact rationals in
// Magnitude, are combined exactly and return through Round, so an operation rounds once, to
// nearest with ties to even. NaNs and infinities are dealt with before Magnitude, which rejects
// them. FailureRaised reports an arithmetic outcome that callers record, while std::logic_error
// means that an operand lies outside what the reference covers.
constexpr std::uint16_t SignBit = 0x8000;
constexpr std::uint16_t ExponentMask = 0x7FFF;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
constexpr long Bias = 16383;
// This is 1 - Bias - 63, the same weight as the last bit at exponent field 1, so denormals join
// the normal values without a gap.
constexpr long DenormalQuantum = -16445;  // the weight of a denormal's last bit

mpq_class PowerOfTwo(long n) {
  mpq_class power = 1;
  if (n >= 0)
    mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<unsigned long>(n));
  else
    mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<unsigned long>(-n));
  return power;
}

// E with 2^E <= x < 2^(E+1), for x > 0.
long FloorLog2(const mpq_class& x) {
  // The difference of the bit lengths can be one too high: 5/7 has three bits above and below,
  // which gives 0, and the first loop lowers it to -1.
  long e = static_cast<long>(mpz_sizeinbase(x.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(x.get_den_mpz_t(), 2));
  while (PowerOfTwo(e) > x) --e;
  while (PowerOfTwo(e + 1) <= x) ++e;
  return e;
}

Bits Zero(bool negative) { return {static_cast<std::uint16_t>(negative ? SignBit : 0), 0}; }

Bits Infinity(bool negative) {
  return {static_cast<std::uint16_t>((negative ? SignBit : 0) | ExponentMask), IntegerBit};
}

// With at most one NaN among the operands: that NaN, quieted.
Bits PassNaN(Bits x, Bits y) {
  if (IsNaN(x) && IsNaN(y)) throw std::logic_error("two NaN operands are outside the reference");
  const Bits nan = IsNaN(x) ? x : y;
  // A NaN without the quiet bit raises instead of being passed on.
  if ((nan.significand & QuietBit) == 0) throw FailureRaised{Failure::InvalidOperation};
  return nan;
}

}  // namespace

// The integer bit must be set exactly when the exponent field is not zero; other patterns have no
// place in Magnitude.
bool IsCanonical(Bits x) {
  const bool integerBit = (x.significand & IntegerBit) != 0;
  return integerBit == ((x.signAndExponent & ExponentMask) != 0);
}

bool IsNaN(Bits x) {
  return (x.signAndExponent & ExponentMask) == ExponentMask && x.significand != IntegerBit;
}

bool IsInfinite(Bits x) {
  return (x.signAndExponent & ExponentMask) == ExponentMask && x.significand == IntegerBit;
}

bool IsZero(Bits x) { return (x.signAndExponent & ExponentMask) == 0 && x.significand == 0; }

bool IsNegative(Bits x) { return (x.signAndExponent & SignBit) != 0; }

mpq_class Magnitude(Bits x) {
  if (!IsCanonical(x) || IsNaN(x) || IsInfinite(x))
    throw std::logic_error("no finite value: " + Hex(x));
  const long exponent = x.signAndExponent & ExponentMask;
  mpz_class significand;
  // Importing one word in native byte order keeps all 64 bits, even where GMP's unsigned long is
  // only 32 bits wide.
  mpz_import(significand.get_mpz_t(), 1, 1, sizeof x.significand, 0, 0, &x.significand);
  // For 1.0 the field is 16383 and the significand 2^63, so the weight is -63.
  const long weight = exponent == 0 ? DenormalQuantum : exponent - Bias - 63;
  return mpq_class(significand) * PowerOfTwo(weight);
}

Bits Round(const mpq_class& magnitude, bool negative) {
  if (magnitude == 0) return Zero(negative);
  // Chosen to leave 64 bits before the binary point. Below the normal range the quantum takes
  // over, so fewer bits remain and the value is still rounded only once.
  long weight = std::max(FloorLog2(magnitude) - 63, DenormalQuantum);
  const mpq_class scaled = magnitude / PowerOfTwo(weight);
  mpz_class significand = scaled.get_num() / scaled.get_den();
  const mpq_class remainder = scaled - significand;
  // 2^64 + 1 scales to 2^63 + 1/2, a tie that stays at the even 2^63; 2^64 + 3 scales to 2^63 +
  // 3/2 and goes up to 2^63 + 2.
  if (remainder > mpq_class(1, 2) ||
      (remainder == mpq_class(1, 2) && mpz_odd_p(significand.get_mpz_t())))
    ++significand;
  if (mpz_sizeinbase(significand.get_mpz_t(), 2) == 65) {  // rounded up to 2^64
    significand >>= 1;
    ++weight;
  }
  // A denormal that rounds up to 2^63 has 64 bits and gets field -16445 + 63 + 16383 = 1, the
  // smallest normal value.
  const bool normal = mpz_sizeinbase(significand.get_mpz_t(), 2) == 64;
  const long exponent = normal ? weight + 63 + Bias : 0;
  // Tested after rounding, so a value that only rounding lifts to 2^16384 overflows too.
  if (exponent >= ExponentMask) throw FailureRaised{Failure::Overflow};
  // mpz_export writes nothing for zero, so this start value is the result when a tiny magnitude
  // rounds to zero. Such underflow keeps its sign and raises nothing.
  std::uint64_t bits = 0;
  mpz_export(&bits, nullptr, 1, sizeof bits, 0, 0, significand.get_mpz_t());
  return {static_cast<std::uint16_t>((negative ? SignBit : 0) | exponent), bits};
}

Bits Multiply(Bits x, Bits y) {
  if (IsNaN(x) || IsNaN(y)) return PassNaN(x, y);
  const bool negative = IsNegative(x) != IsNegative(y);
  if (IsInfinite(x) || IsInfinite(y)) {
    if (IsZero(x) || IsZero(y)) throw FailureRaised{Failure::InvalidOperation};
    return Infinity(negative);
  }
  return Round(Magnitude(x) * Magnitude(y), negative);
}

Bits Divide(Bits x, Bits y) {
  if (IsNaN(x) || IsNaN(y)) return PassNaN(x, y);
  const bool negative = IsNegative(x) != IsNegative(y);
  // Infinities are settled before the zero test, so infinity divided by zero is infinity and not a
  // DivisionByZero.
  if (IsInfinite(x)) {
    if (IsInfinite(y)) throw FailureRaised{Failure::InvalidOperation};
    return Infinity(negative);
  }
  if (IsInfinite(y)) return Zero(negative);
  if (IsZero(y)) {
    if (IsZero(x)) throw FailureRaised{Failure::InvalidOperation};
    throw FailureRaised{Failure::DivisionByZero};
  }
  return Round(Magnitude(x) / Magnitude(y), negative);
}

Bits Add(Bits x, Bits y) {
  if (IsNaN(x) || IsNaN(y)) return PassNaN(x, y);
  if (IsInfinite(x) && IsInfinite(y) && IsNegative(x) != IsNegative(y))
    throw FailureRaised{Failure::InvalidOperation};
  if (IsInfinite(x)) return x;
  if (IsInfinite(y)) return y;
  const mpq_class sum = (IsNegative(x) ? -Magnitude(x) : Magnitude(x)) +
                        (IsNegative(y) ? -Magnitude(y) : Magnitude(y));
  // An exact zero sum is +0, unless both addends are -0.
  if (sum == 0) return Zero(IsNegative(x) && IsNegative(y));
  return Round(abs(sum), sum < 0);
}

Bits Sqrt(Bits x) {
  if (IsNaN(x)) return PassNaN(x, x);
  // Must precede the sign test: the root of -0 is -0, not an invalid operation.
  if (IsZero(x)) return x;
  if (IsNegative(x)) throw FailureRaised{Failure::InvalidOperation};
  if (IsInfinite(x)) return x;
  // t = floor(√x · 2^n) with at least 66 bits, so that t + 1/2 stands for an
  // inexact root on the same side of every rounding boundary as the root.
  const mpq_class magnitude = Magnitude(x);
  // The shift is by 2n so that the root shifts by exactly n. For x = 2, n is 67 and the root of
  // 2^135 is taken, which has 68 bits.
  const long n = std::max(0L, (134 - FloorLog2(magnitude)) / 2 + 1);
  const mpq_class scaled = magnitude * PowerOfTwo(2 * n);
  const mpz_class whole = scaled.get_num() / scaled.get_den();
  mpz_class root, remainder;
  mpz_sqrtrem(root.get_mpz_t(), remainder.get_mpz_t(), whole.get_mpz_t());
  // Exact means both that the integer root left no remainder and that cutting scaled to an integer
  // dropped no fraction.
  const bool exact = remainder == 0 && scaled == whole;
  return Round((mpq_class(root) + (exact ? mpq_class(0) : mpq_class(1, 2))) / PowerOfTwo(n), false);
}

Bits Negate(Bits x) {
  return {static_cast<std::uint16_t>(x.signAndExponent ^ SignBit), x.significand};
}

Bits FromInteger(std::int64_t integer) {
  // Negating in unsigned arithmetic also covers the smallest int64, whose magnitude 2^63 has no
  // positive int64. Magnitudes fit in 64 bits, so the Round below is exact.
  const std::uint64_t magnitude =
      integer < 0 ? 0 - static_cast<std::uint64_t>(integer) : static_cast<std::uint64_t>(integer);
  return Round(mpq_class(BigInteger(magnitude)), integer < 0);
}

mpz_class BigInteger(std::uint64_t integer) {
  mpz_class value;
  mpz_import(value.get_mpz_t(), 1, 1, sizeof integer, 0, 0, &integer);
  return value;
}

std::string Hex(Bits x) {
  // Fixed widths make equal texts mean equal bits; 1.0 gives 3fff:8000000000000000, 21 characters
  // and the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.signAndExponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

}  // namespace tavelin::reference
