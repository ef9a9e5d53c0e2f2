// SPDX-License-Identifier: GPL-3.0-or-later
// Every finite operand is unpacked into a sign, the exponent of its leading
// bit and a significand whose bit 63 is set (denormals normalised). Each
// operation builds its exact result in 128 bits, with any lost low bits
// folded into bit 0 (sticky), and Round() rounds that once: to 64 bits, or
// to the fewer bits the denormal range keeps.
#include <bit>
#include <cstdint>
#include <utility>

#include "core/encoding_kinds.h"
#include "core/floating_point.h"

namespace tavelin::inline soft {
namespace {

using namespace encoding80;
// GCC and Clang have 128-bit integers on every target, WebAssembly too.
__extension__ typedef unsigned __int128 Wide;

constexpr int ExponentBias = 16383;
constexpr int InvalidFlag = 1, DivisionByZeroFlag = 2, OverflowFlag = 4;

thread_local int failureFlags = 0;

void Raise(int flag) { failureFlags |= flag; }

// A finite non-zero value: significand · 2^(exponent - 63).
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(Encoding80 encoding) {
  const int biased = encoding.signAndExponent & ExponentField;
  const int shift = std::countl_zero(encoding.significand);
  // Denormals and pseudo-denormals scale like biased exponent 1.
  return {IsNegative(encoding), (biased == 0 ? 1 : biased) - ExponentBias - shift,
          encoding.significand << shift};
}

int LeadingZeros(Wide bits) {
  const auto high = static_cast<std::uint64_t>(bits >> 64);
  return high != 0 ? std::countl_zero(high)
                   : 64 + std::countl_zero(static_cast<std::uint64_t>(bits));
}

Encoding80 Signed(bool negative, std::uint16_t exponentField, std::uint64_t significand) {
  return {static_cast<std::uint16_t>((negative ? SignBit : 0) | exponentField), significand};
}

Encoding80 Zero(bool negative) { return Signed(negative, 0, 0); }
Encoding80 Infinite(bool negative) { return Signed(negative, ExponentField, IntegerBit); }

// Rounds `bits` (bit 127 set, standing for 2^exponent) to nearest, ties to
// even. Too large: overflow and infinity.
Encoding80 Round(bool negative, int exponent, Wide bits) {
  const int biased = exponent + ExponentBias;
  // Bits below the kept significand: 64, or more in the denormal range.
  const int dropped = biased >= 1 ? 64 : 64 + (1 - biased);
  std::uint64_t kept;
  bool roundUp;
  if (dropped >= 129) {
    kept = 0;
    roundUp = false;  // below half the smallest denormal
  } else if (dropped == 128) {
    kept = 0;
    roundUp = bits > (Wide{1} << 127);  // exactly half rounds to even, zero
  } else {
    kept = static_cast<std::uint64_t>(bits >> dropped);
    const Wide rest = bits & ((Wide{1} << dropped) - 1);
    const Wide half = Wide{1} << (dropped - 1);
    roundUp = rest > half || (rest == half && (kept & 1));
  }
  if (biased >= 1) {
    int field = biased;
    if (roundUp && ++kept == 0) {  // carried out of 64 bits
      kept = IntegerBit;
      ++field;
    }
    if (field >= ExponentField) {
      Raise(OverflowFlag);
      return Infinite(negative);
    }
    return Signed(negative, static_cast<std::uint16_t>(field), kept);
  }
  if (roundUp) ++kept;
  // Rounded up to the smallest normal, which has biased exponent 1.
  if (kept & IntegerBit) return Signed(negative, 1, kept);
  return Signed(negative, 0, kept);
}

// A finite non-zero value in its canonical encoding.
Encoding80 Normalised(Unpacked value) {
  return Round(value.negative, value.exponent, Wide{value.significand} << 64);
}

Encoding80 InvalidResult() {
  Raise(InvalidFlag);
  return Indefinite;
}

Encoding80 Passed(SpecialResult special) {
  if (special.invalid) Raise(InvalidFlag);
  return special.value;
}

// The sum of two finite non-zero values.
Encoding80 AddFinite(Unpacked x, Unpacked y) {
  if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand))
    std::swap(x, y);
  // Bit 126 holds the larger one's leading bit, leaving room for a carry.
  const Wide larger = Wide{x.significand} << 63;
  Wide smaller = Wide{y.significand} << 63;
  const int distance = x.exponent - y.exponent;
  if (distance >= 127) {
    smaller = 1;
  } else if (distance > 0) {
    const bool lost = (smaller & ((Wide{1} << distance) - 1)) != 0;
    smaller = (smaller >> distance) | (lost ? 1 : 0);
  }
  const Wide sum = x.negative == y.negative ? larger + smaller : larger - smaller;
  if (sum == 0) return Zero(false);  // exact cancellation is +0 when rounding to nearest
  const int shift = LeadingZeros(sum);
  return Round(x.negative, x.exponent + 1 - shift, sum << shift);
}

// A NaN subtrahend is passed on with its own sign, so the sign of b flips
// only after the special operands.
Encoding80 Add(Encoding80 a, Encoding80 b, bool subtract) {
  const Kind aKind = KindOf(a), bKind = KindOf(b);
  if (const auto special = ResultOfSpecialOperands(a, aKind, b, bKind)) return Passed(*special);
  if (subtract) b.signAndExponent ^= SignBit;
  if (aKind == Kind::Infinity || bKind == Kind::Infinity) {
    if (aKind == bKind && IsNegative(a) != IsNegative(b)) return InvalidResult();
    return aKind == Kind::Infinity ? a : b;
  }
  if (aKind == Kind::Zero && bKind == Kind::Zero) return Zero(IsNegative(a) && IsNegative(b));
  if (aKind == Kind::Zero) return Normalised(Unpack(b));
  if (bKind == Kind::Zero) return Normalised(Unpack(a));
  return AddFinite(Unpack(a), Unpack(b));
}

Encoding80 Multiply(Encoding80 a, Encoding80 b) {
  const Kind aKind = KindOf(a), bKind = KindOf(b);
  if (const auto special = ResultOfSpecialOperands(a, aKind, b, bKind)) return Passed(*special);
  const bool negative = IsNegative(a) != IsNegative(b);
  if (aKind == Kind::Infinity || bKind == Kind::Infinity) {
    if (aKind == Kind::Zero || bKind == Kind::Zero) return InvalidResult();
    return Infinite(negative);
  }
  if (aKind == Kind::Zero || bKind == Kind::Zero) return Zero(negative);
  const Unpacked x = Unpack(a), y = Unpack(b);
  // Two significands in [2^63, 2^64) multiply into [2^126, 2^128).
  const Wide product = Wide{x.significand} * y.significand;
  const int shift = (product >> 127) ? 0 : 1;
  return Round(negative, x.exponent + y.exponent + 1 - shift, product << shift);
}

Encoding80 Divide(Encoding80 a, Encoding80 b) {
  const Kind aKind = KindOf(a), bKind = KindOf(b);
  if (const auto special = ResultOfSpecialOperands(a, aKind, b, bKind)) return Passed(*special);
  const bool negative = IsNegative(a) != IsNegative(b);
  if (aKind == Kind::Infinity)
    return bKind == Kind::Infinity ? InvalidResult() : Infinite(negative);
  if (bKind == Kind::Infinity) return Zero(negative);
  if (bKind == Kind::Zero) {
    if (aKind == Kind::Zero) return InvalidResult();
    Raise(DivisionByZeroFlag);
    return Infinite(negative);
  }
  if (aKind == Kind::Zero) return Zero(negative);
  const Unpacked x = Unpack(a), y = Unpack(b);
  // Long division in two 64-bit steps: the first quotient has its leading
  // bit at 63, the second gives 64 more bits, the remainder the sticky bit.
  const bool smaller = x.significand < y.significand;
  const Wide numerator = Wide{x.significand} << (smaller ? 64 : 63);
  const Wide high = numerator / y.significand;
  const Wide remainder = numerator % y.significand;
  const Wide low = (remainder << 64) / y.significand;
  const bool inexact = (remainder << 64) % y.significand != 0;
  const Wide quotient = (high << 64) | low | (inexact ? 1 : 0);
  return Round(negative, x.exponent - y.exponent - (smaller ? 1 : 0), quotient);
}

// The integer square root of `radicand` in [2^126, 2^128), and what is left
// over. Newton's iteration x -> (x + n / x) / 2, started at or above the
// root, falls to the root's integer part and then stops falling. It starts
// from the root of the top 64 bits, found the same way in 64-bit integers,
// so two or three wide divisions finish it.
std::uint64_t IntegerSqrt(Wide radicand, Wide& remainder) {
  const auto top = static_cast<std::uint64_t>(radicand >> 64);
  std::uint64_t topRoot = std::uint64_t{1} << 32;  // above the root of top < 2^64
  for (std::uint64_t next; (next = (topRoot + top / topRoot) / 2) < topRoot;) topRoot = next;
  // top < (topRoot + 1)^2, so the root of radicand is below (topRoot + 1) · 2^32.
  Wide root = Wide{topRoot + 1} << 32;
  for (Wide next; (next = (root + radicand / root) / 2) < root;) root = next;
  remainder = radicand - root * root;
  return static_cast<std::uint64_t>(root);
}

Encoding80 SquareRoot(Encoding80 a) {
  const Kind kind = KindOf(a);
  if (const auto special = ResultOfSpecialOperands(a, kind, a, kind)) return Passed(*special);
  if (kind == Kind::Zero) return a;
  if (IsNegative(a)) return InvalidResult();
  if (kind == Kind::Infinity) return a;
  const Unpacked x = Unpack(a);
  // The radicand in [2^126, 2^128) with an even power of two beside it, so
  // the root has its leading bit at 63. No root is ever halfway between two
  // 64-bit values, nor tiny, nor too large.
  const int shift = 63 + (x.exponent & 1);
  const Wide radicand = Wide{x.significand} << shift;
  Wide remainder;
  const std::uint64_t root = IntegerSqrt(radicand, remainder);
  Wide bits = Wide{root} << 64;
  if (remainder > root)
    bits |= (Wide{1} << 63) | 1;  // above the halfway point
  else if (remainder != 0)
    bits |= 1;
  return Round(false, 63 + (x.exponent - 63 - shift) / 2, bits);
}

int CompareMagnitudes(Unpacked x, Unpacked y) {
  if (x.exponent != y.exponent) return x.exponent < y.exponent ? -1 : 1;
  if (x.significand != y.significand) return x.significand < y.significand ? -1 : 1;
  return 0;
}

// -1, 0 or 1 for two ordered operands: zeros, finite values, infinities.
int CompareOrdered(Encoding80 a, Kind aKind, Encoding80 b, Kind bKind) {
  const auto rank = [](Encoding80 value, Kind kind) {
    if (kind == Kind::Zero) return 0;
    const int magnitude = kind == Kind::Infinity ? 2 : 1;
    return IsNegative(value) ? -magnitude : magnitude;
  };
  const int aRank = rank(a, aKind), bRank = rank(b, bKind);
  if (aRank != bRank) return aRank < bRank ? -1 : 1;
  if (aRank == 0 || aRank == 2 || aRank == -2) return 0;
  const int magnitude = CompareMagnitudes(Unpack(a), Unpack(b));
  return aRank < 0 ? -magnitude : magnitude;
}

enum class Relation { Equal, Less, Greater, LessOrEqual, GreaterOrEqual };

bool Compare(Extended first, Extended second, Relation relation) {
  const Encoding80 a = EncodingOf(first), b = EncodingOf(second);
  const Kind aKind = KindOf(a), bKind = KindOf(b);
  if (const auto unordered = UnorderedComparison(aKind, bKind, relation != Relation::Equal)) {
    if (unordered->invalid) Raise(InvalidFlag);
    return false;
  }
  const int order = CompareOrdered(a, aKind, b, bKind);
  switch (relation) {
    case Relation::Equal: return order == 0;
    case Relation::Less: return order < 0;
    case Relation::Greater: return order > 0;
    case Relation::LessOrEqual: return order <= 0;
    case Relation::GreaterOrEqual: break;
  }
  return order >= 0;
}

}  // namespace

Extended operator+(Extended a, Extended b) {
  return FromEncoding(Add(EncodingOf(a), EncodingOf(b), false));
}
Extended operator-(Extended a, Extended b) {
  return FromEncoding(Add(EncodingOf(a), EncodingOf(b), true));
}
Extended operator*(Extended a, Extended b) {
  return FromEncoding(Multiply(EncodingOf(a), EncodingOf(b)));
}
Extended operator/(Extended a, Extended b) {
  return FromEncoding(Divide(EncodingOf(a), EncodingOf(b)));
}

bool operator==(Extended a, Extended b) { return Compare(a, b, Relation::Equal); }
bool operator<(Extended a, Extended b) { return Compare(a, b, Relation::Less); }
bool operator>(Extended a, Extended b) { return Compare(a, b, Relation::Greater); }
bool operator<=(Extended a, Extended b) { return Compare(a, b, Relation::LessOrEqual); }
bool operator>=(Extended a, Extended b) { return Compare(a, b, Relation::GreaterOrEqual); }

Extended Sqrt(Extended a) { return FromEncoding(SquareRoot(EncodingOf(a))); }

std::int64_t RoundToInt64(Extended a) {
  const Encoding80 x = EncodingOf(a);
  const Kind kind = KindOf(x);
  if (kind == Kind::Zero) return 0;
  if (kind == Kind::Finite) {
    const Unpacked value = Unpack(x);
    if (value.exponent < 63) {
      // Integer part and the fraction's bits, rounded to nearest, ties to even.
      const int fractionBits = 63 - value.exponent;
      const Wide bits = Wide{value.significand} << 64 >> (fractionBits > 127 ? 127 : fractionBits);
      std::uint64_t integer = static_cast<std::uint64_t>(bits >> 64);
      const std::uint64_t fraction = static_cast<std::uint64_t>(bits);
      const std::uint64_t half = std::uint64_t{1} << 63;
      if (fraction > half || (fraction == half && (integer & 1))) ++integer;
      if (integer <= std::uint64_t{INT64_MAX})
        return value.negative ? -static_cast<std::int64_t>(integer)
                              : static_cast<std::int64_t>(integer);
      if (value.negative && integer == half) return INT64_MIN;
    } else if (value.exponent == 63 && value.negative && value.significand == IntegerBit) {
      return INT64_MIN;
    }
  }
  Raise(InvalidFlag);
  return INT64_MIN;
}

namespace fpu {

void ClearFailureFlags() noexcept { failureFlags = 0; }

bool FailureFlagsSet() noexcept { return failureFlags != 0; }

void RaiseFailure() {
  const int flags = failureFlags;
  ClearFailureFlags();
  throw FloatingPointFailure(MostSeriousFailure(flags & InvalidFlag, flags & DivisionByZeroFlag));
}

}  // namespace fpu
}  // namespace tavelin::inline soft
