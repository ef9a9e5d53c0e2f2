// SPDX-License-Identifier: GPL-3.0-or-later
// Nagaoka's coefficient against the textbook formula evaluated with GNU
// MPFR at 320 bits, where its cancellations cost nothing that matters:
// within 1e-16 relatively for every D/l from 1e-4 to 1e4.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/nagaoka.h"
#include "core/quantity.h"
#include "tests/core/mpfr_support.h"

namespace tavelin {
namespace {

using mpfr_support::Number;
using mpfr_support::SetExactly;

// 4 / (3π k') · ((k'²/k²)(K - E) + E - k), with K and E by the
// arithmetic-geometric mean.
void TextbookCoefficient(mpfr_ptr result, mpfr_srcptr ratio) {
  Number k2, kp2, k, kp, a, b, c, t, sum, power, ellipticK, ellipticE, pi;
  mpfr_sqr(*k2, ratio, MPFR_RNDN);
  mpfr_add_ui(*t, *k2, 1, MPFR_RNDN);
  mpfr_div(*k2, *k2, *t, MPFR_RNDN);
  mpfr_ui_div(*kp2, 1, *t, MPFR_RNDN);
  mpfr_sqrt(*k, *k2, MPFR_RNDN);
  mpfr_sqrt(*kp, *kp2, MPFR_RNDN);
  // a0 = 1, b0 = k', c0 = k; E = K (1 - Σ 2^(n-1) c_n²).
  mpfr_set_ui(*a, 1, MPFR_RNDN);
  mpfr_set(*b, *kp, MPFR_RNDN);
  mpfr_div_2ui(*sum, *k2, 1, MPFR_RNDN);
  mpfr_set_ui(*power, 1, MPFR_RNDN);
  for (int n = 0; n < 30; ++n) {
    mpfr_sub(*c, *a, *b, MPFR_RNDN);
    mpfr_div_2ui(*c, *c, 1, MPFR_RNDN);
    mpfr_mul(*t, *a, *b, MPFR_RNDN);
    mpfr_add(*a, *a, *b, MPFR_RNDN);
    mpfr_div_2ui(*a, *a, 1, MPFR_RNDN);
    mpfr_sqrt(*b, *t, MPFR_RNDN);
    mpfr_sqr(*t, *c, MPFR_RNDN);
    mpfr_mul(*t, *t, *power, MPFR_RNDN);
    mpfr_add(*sum, *sum, *t, MPFR_RNDN);
    mpfr_mul_2ui(*power, *power, 1, MPFR_RNDN);
  }
  mpfr_const_pi(*pi, MPFR_RNDN);
  mpfr_div(*ellipticK, *pi, *a, MPFR_RNDN);
  mpfr_div_2ui(*ellipticK, *ellipticK, 1, MPFR_RNDN);
  mpfr_ui_sub(*t, 1, *sum, MPFR_RNDN);
  mpfr_mul(*ellipticE, *ellipticK, *t, MPFR_RNDN);

  mpfr_sub(*t, *ellipticK, *ellipticE, MPFR_RNDN);
  mpfr_mul(*t, *t, *kp2, MPFR_RNDN);
  mpfr_div(*t, *t, *k2, MPFR_RNDN);
  mpfr_add(*t, *t, *ellipticE, MPFR_RNDN);
  mpfr_sub(*t, *t, *k, MPFR_RNDN);
  mpfr_mul_ui(*t, *t, 4, MPFR_RNDN);
  mpfr_div_ui(*t, *t, 3, MPFR_RNDN);
  mpfr_div(*t, *t, *pi, MPFR_RNDN);
  mpfr_div(result, *t, *kp, MPFR_RNDN);
}

TEST(NagaokaAccuracy, WithinOneInTenToTheSixteenFromOneTenThousandthToTenThousand) {
  Number ratio, reference, computed, error;
  double worst = 0;
  std::string worstRatio;
  for (int i = 0; i <= 800; ++i) {
    // 10^(i/100 - 4) as a field text: mantissa and exponent.
    char text[32];
    const int whole = -4 + i / 100;
    std::snprintf(text, sizeof text, "%.15fe%d", std::pow(10.0, (-4 + i / 100.0) - whole), whole);
    const Extended value = ReadQuantity(text, [](const std::string&) {});
    SetExactly(*ratio, value);
    TextbookCoefficient(*reference, *ratio);
    SetExactly(*computed, NagaokaCoefficient(value));
    mpfr_sub(*error, *computed, *reference, MPFR_RNDN);
    mpfr_div(*error, *error, *reference, MPFR_RNDN);
    mpfr_abs(*error, *error, MPFR_RNDN);
    const double relative = mpfr_get_d(*error, MPFR_RNDN);
    if (relative > worst) {
      worst = relative;
      worstRatio = text;
    }
  }
  std::printf("largest relative error %.3g at D/l = %s\n", worst, worstRatio.c_str());
  RecordProperty("largest_relative_error", std::to_string(worst));
  EXPECT_LT(worst, 1e-16);
}

}  // namespace
}  // namespace tavelin
