// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/nagaoka.h"

#include <gtest/gtest.h>

#include <string>

#include "core/decimal.h"
#include "core/quantity.h"

namespace tavelin {
namespace {

// Nagaoka's table (1909), as coil handbooks reprint it: K for D/l.
TEST(Nagaoka, GivesThePublishedValues) {
  struct Row {
    const char* ratio;
    const char* coefficient;
  };
  const Row rows[] = {
      {"0,1", "0.9588"}, {"0,2", "0.9201"}, {"0,5", "0.8181"}, {"1", "0.6884"},
      {"2", "0.5255"},   {"5", "0.3198"},   {"10", "0.2033"},
  };
  for (const Row& row : rows) {
    const Extended ratio = ReadQuantity(row.ratio, [](const std::string&) {});
    EXPECT_EQ(FormatFixed(NagaokaCoefficient(ratio), 4), row.coefficient) << row.ratio;
    // The coefficient depends on the square of the ratio, so the sign must not matter.
    EXPECT_EQ(FormatFixed(NagaokaCoefficient(-ratio), 4), row.coefficient) << row.ratio;
  }
  // The limit of an endlessly long coil. The textbook formula divides by zero here, yet the result
  // has to be 1.
  EXPECT_EQ(FormatFixed(NagaokaCoefficient(0), 18), "1.000000000000000000");
}

TEST(Nagaoka, FailsOnlyBeyondTheRange) {
  const Extended huge = ReadQuantity("1e2500", [](const std::string&) {});
  // The square of 1e2500 is 1e5000, above the largest extended value of about 1.19e4932.
  EXPECT_THROW(NagaokaCoefficient(huge), FloatingPointFailure);
  EXPECT_FALSE(fpu::FailureFlagsSet());
  const Extended tiny = ReadQuantity("1e-2500", [](const std::string&) {});
  // Here the square underflows to zero, which is harmless: the coefficient is 1 to all the digits
  // shown.
  EXPECT_EQ(FormatFixed(NagaokaCoefficient(tiny), 12), "1.000000000000");
  const Extended large = ReadQuantity("1e2400", [](const std::string&) {});
  // The square, 1e4800, still fits, so this ratio gives a tiny coefficient and no failure.
  EXPECT_EQ(FormatFixed(NagaokaCoefficient(large), 3), "0.000");
}

}  // namespace
}  // namespace tavelin
