// SPDX-License-Identifier: GPL-3.0-or-later
// GNU MPFR numbers for the accuracy tests: a number that frees itself, and
// an Extended set into one exactly.
#pragma once

#include <cstdint>  // before mpfr.h, for its intmax_t functions
#include <mpfr.h>

#include "core/floating_point.h"

namespace tavelin::mpfr_support {

class Number {
 public:
  explicit Number(mpfr_prec_t precision = 320) { mpfr_init2(value_, precision); }
  ~Number() { mpfr_clear(value_); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;
  mpfr_ptr operator*() { return value_; }

 private:
  mpfr_t value_;
};

inline void SetExactly(mpfr_ptr target, Extended value) {
  const Encoding80 encoding = EncodingOf(value);
  const int exponent = encoding.signAndExponent & 0x7FFF;
  mpfr_set_uj(target, encoding.significand, MPFR_RNDN);
  mpfr_mul_2si(target, target, (exponent == 0 ? 1 : exponent) - 16383 - 63, MPFR_RNDN);
  if (encoding.signAndExponent & 0x8000) mpfr_neg(target, target, MPFR_RNDN);
}

// |computed - reference| / |reference|, as a double.
inline double RelativeError(Extended computed, mpfr_srcptr reference) {
  Number value, error;
  SetExactly(*value, computed);
  mpfr_sub(*error, *value, reference, MPFR_RNDN);
  if (!mpfr_zero_p(reference)) mpfr_div(*error, *error, reference, MPFR_RNDN);
  return mpfr_get_d(*error, MPFR_RNDN) < 0 ? -mpfr_get_d(*error, MPFR_RNDN)
                                            : mpfr_get_d(*error, MPFR_RNDN);
}

}  // namespace tavelin::mpfr_support
