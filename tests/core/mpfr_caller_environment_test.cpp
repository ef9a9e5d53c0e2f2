// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever exponent range the caller's MPFR has, the core computes in the
// x87 one and hands the caller's back, also after a failure.
#include <gtest/gtest.h>

// clang-format off
#include <cstdint>
#include <mpfr.h>
// clang-format on

#include "core/decimal.h"
#include "tests/core/test_support.h"

namespace tavelin {
namespace {

using testing::Bits;

TEST(CallerSetting, NeitherChangesResultsNorIsChanged) {
  const mpfr_exp_t ownMinimum = mpfr_get_emin(), ownMaximum = mpfr_get_emax();
  for (const auto& [minimum, maximum] : {std::pair{mpfr_get_emin_min(), mpfr_get_emax_max()},
                                         std::pair<mpfr_exp_t, mpfr_exp_t>{-100, 100}}) {
    ASSERT_TRUE(mpfr_set_emin(minimum) == 0 && mpfr_set_emax(maximum) == 0);
    // A denormal and the largest power: both outside the caller's range.
    EXPECT_EQ(Bits(ParseDecimal("1e-4950").value), "0000:0000000000000003");
    EXPECT_EQ(Bits(ScalePow10(1, 4932)), "7ffe:d72cb2a95c7ef6cd");
    EXPECT_THROW(ScalePow10(12, 4932), FloatingPointFailure);
    EXPECT_EQ(mpfr_get_emin(), minimum);
    EXPECT_EQ(mpfr_get_emax(), maximum);
  }
  mpfr_set_emin(ownMinimum);
  mpfr_set_emax(ownMaximum);
}

}  // namespace
}  // namespace tavelin
