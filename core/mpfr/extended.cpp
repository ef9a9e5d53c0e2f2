// SPDX-License-Identifier: GPL-3.0-or-later
// MPFR computes the finite and infinite cases; the NaN rules and the invalid
// encodings, which MPFR does not know, are handled here first. Numbers live
// on the stack (MPFR's custom interface), so no operation allocates.
// <cstdint> first: mpfr.h declares its intmax_t functions only after it.
// clang-format off
#include <cstdint>
#include <gmp.h>
#include <mpfr.h>
// clang-format on

#include <bit>
#include <type_traits>

#include "core/encoding_kinds.h"
#include "core/floating_point.h"

namespace tavelin::inline mpfr {
namespace {

using namespace encoding80;

static_assert(std::is_same_v<mpfr_exp_t, long>, "Scope keeps the exponent range in longs");
static_assert(sizeof(std::intmax_t) == 8, "RoundToInt64 converts through intmax_t");

constexpr mpfr_prec_t Precision = 64;
constexpr mpfr_exp_t MinimumExponent = -16444;  // 2^-16445, the smallest denormal, is 0.5 · 2^emin
constexpr mpfr_exp_t MaximumExponent = 16384;
constexpr mpfr_flags_t FailureFlags = MPFR_FLAGS_NAN | MPFR_FLAGS_DIVBY0 | MPFR_FLAGS_OVERFLOW;

// MPFR exponents are those of a significand in [0.5, 1); the x87 biased
// exponent 1 (the smallest normal, 2^-16382) is MPFR exponent -16381.
constexpr long ExponentOffset = 16382;
constexpr long SmallestNormalExponent = 1 - ExponentOffset;

void RaiseInvalid() { mpfr_set_nanflag(); }

Extended Passed(SpecialResult special) {
  if (special.invalid) RaiseInvalid();
  return FromEncoding(special.value);
}

// A 64-bit MPFR number in storage of its own.
class Number {
 public:
  static constexpr int LimbCount = 64 / GMP_NUMB_BITS;
  static_assert(LimbCount * GMP_NUMB_BITS == 64 && GMP_NAIL_BITS == 0);

  Number() {
    mpfr_custom_init(limbs_, Precision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, Precision, limbs_);
  }

  // Only for the kinds MPFR knows: zeros, finite values and infinities.
  explicit Number(Encoding80 encoding) {
    const int sign = IsNegative(encoding) ? -1 : 1;
    mpfr_custom_init(limbs_, Precision);
    switch (KindOf(encoding)) {
      case Kind::Zero:
        mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, Precision, limbs_);
        return;
      case Kind::Infinity:
        mpfr_custom_init_set(value_, sign * MPFR_INF_KIND, 0, Precision, limbs_);
        return;
      default: break;
    }
    // Denormals and pseudo-denormals scale like biased exponent 1.
    const int biased = encoding.signAndExponent & ExponentField;
    const int shift = std::countl_zero(encoding.significand);
    SetLimbs(encoding.significand << shift);
    const mpfr_exp_t exponent = (biased == 0 ? 1 : biased) - ExponentOffset - shift;
    mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, exponent, Precision, limbs_);
  }

  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;

  mpfr_ptr get() { return value_; }

  // Rounds the result of an operation (with its ternary value) once more
  // into the denormal range, and encodes it.
  Encoding80 Rounded(int ternary) {
    mpfr_subnormalize(value_, ternary, MPFR_RNDN);
    if (mpfr_nan_p(value_)) return Indefinite;
    const std::uint16_t sign = mpfr_signbit(value_) ? SignBit : 0;
    if (mpfr_inf_p(value_)) return {static_cast<std::uint16_t>(sign | ExponentField), IntegerBit};
    if (mpfr_zero_p(value_)) return {sign, 0};
    const mpfr_exp_t exponent = mpfr_get_exp(value_);
    const std::uint64_t significand = Limbs();
    if (exponent >= SmallestNormalExponent)
      return {static_cast<std::uint16_t>(sign | (exponent + ExponentOffset)), significand};
    return {sign, significand >> (SmallestNormalExponent - exponent)};
  }

 private:
  void SetLimbs(std::uint64_t significand) {
    for (int i = 0; i < LimbCount; ++i)
      limbs_[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
  }
  std::uint64_t Limbs() const {
    std::uint64_t significand = 0;
    for (int i = 0; i < LimbCount; ++i)
      significand |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
    return significand;
  }

  mp_limb_t limbs_[LimbCount];
  mpfr_t value_;
};

using BinaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Extended Binary(Extended a, Extended b, BinaryOperation operation) {
  const Encoding80 x = EncodingOf(a), y = EncodingOf(b);
  const Kind xKind = KindOf(x), yKind = KindOf(y);
  if (const auto special = ResultOfSpecialOperands(x, xKind, y, yKind)) return Passed(*special);
  Number xNumber(x), yNumber(y), result;
  return FromEncoding(
      result.Rounded(operation(result.get(), xNumber.get(), yNumber.get(), MPFR_RNDN)));
}

using Predicate = int (*)(mpfr_srcptr, mpfr_srcptr);

bool Compare(Extended a, Extended b, Predicate predicate, bool signalling) {
  const Encoding80 x = EncodingOf(a), y = EncodingOf(b);
  const Kind xKind = KindOf(x), yKind = KindOf(y);
  if (const auto unordered = UnorderedComparison(xKind, yKind, signalling)) {
    if (unordered->invalid) RaiseInvalid();
    return false;
  }
  Number xNumber(x), yNumber(y);
  return predicate(xNumber.get(), yNumber.get()) != 0;
}

}  // namespace

Extended operator+(Extended a, Extended b) { return Binary(a, b, mpfr_add); }
Extended operator-(Extended a, Extended b) { return Binary(a, b, mpfr_sub); }
Extended operator*(Extended a, Extended b) { return Binary(a, b, mpfr_mul); }
Extended operator/(Extended a, Extended b) { return Binary(a, b, mpfr_div); }

bool operator==(Extended a, Extended b) { return Compare(a, b, mpfr_equal_p, false); }
bool operator<(Extended a, Extended b) { return Compare(a, b, mpfr_less_p, true); }
bool operator>(Extended a, Extended b) { return Compare(a, b, mpfr_greater_p, true); }
bool operator<=(Extended a, Extended b) { return Compare(a, b, mpfr_lessequal_p, true); }
bool operator>=(Extended a, Extended b) { return Compare(a, b, mpfr_greaterequal_p, true); }

Extended Sqrt(Extended a) {
  const Encoding80 x = EncodingOf(a);
  const Kind kind = KindOf(x);
  if (const auto special = ResultOfSpecialOperands(x, kind, x, kind)) return Passed(*special);
  Number number(x), result;
  return FromEncoding(result.Rounded(mpfr_sqrt(result.get(), number.get(), MPFR_RNDN)));
}

std::int64_t RoundToInt64(Extended a) {
  const Encoding80 x = EncodingOf(a);
  const Kind kind = KindOf(x);
  if (kind == Kind::Zero) return 0;
  if (kind == Kind::Finite) {
    Number number(x);
    if (mpfr_fits_intmax_p(number.get(), MPFR_RNDN)) return mpfr_get_sj(number.get(), MPFR_RNDN);
  }
  RaiseInvalid();
  return INT64_MIN;
}

namespace fpu {

Scope::Scope() noexcept : callersMinimum_(mpfr_get_emin()), callersMaximum_(mpfr_get_emax()) {
  if (callersMinimum_ != MinimumExponent) mpfr_set_emin(MinimumExponent);
  if (callersMaximum_ != MaximumExponent) mpfr_set_emax(MaximumExponent);
}

Scope::~Scope() {
  if (callersMinimum_ != MinimumExponent) mpfr_set_emin(callersMinimum_);
  if (callersMaximum_ != MaximumExponent) mpfr_set_emax(callersMaximum_);
}

void ClearFailureFlags() noexcept { mpfr_flags_clear(FailureFlags); }

bool FailureFlagsSet() noexcept { return mpfr_flags_test(FailureFlags) != 0; }

void RaiseFailure() {
  const mpfr_flags_t flags = mpfr_flags_test(FailureFlags);
  ClearFailureFlags();
  throw FloatingPointFailure(MostSeriousFailure(flags & MPFR_FLAGS_NAN, flags & MPFR_FLAGS_DIVBY0));
}

}  // namespace fpu
}  // namespace tavelin::inline mpfr
