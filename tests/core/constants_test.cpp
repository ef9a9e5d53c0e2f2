// SPDX-License-Identifier: GPL-3.0-or-later
// Every constant of the core against the exact decimal value it stands for:
// each must be the extended value nearest to it, rounded with the exact
// arithmetic of the test reference.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>

#include "core/calculators.h"
#include "core/design.h"
#include "core/nagaoka_coil.h"
#include "core/nagaoka.h"
#include "core/powers_of_ten.h"
#include "core/quantity.h"
#include "tests/core/test_support.h"
#include "tests/reference/decimal.h"

namespace tavelin {
namespace {

using testing::Bits;

// "208.333e-9" as an exact rational number.
mpq_class Exact(const std::string& decimal) {
  const std::size_t e = decimal.find('e');
  std::string digits = decimal.substr(0, e);
  long exponent = e == std::string::npos ? 0 : std::stol(decimal.substr(e + 1));
  if (const std::size_t point = digits.find('.'); point != std::string::npos) {
    exponent -= static_cast<long>(digits.size() - point - 1);
    digits.erase(point, 1);
  }
  return mpq_class(mpz_class(digits)) * reference::ExactPowerOfTen(exponent);
}

// The encoding of the extended value nearest to x > 0, ties to even.
std::string Nearest(const mpq_class& x) { return reference::Hex(reference::Round(x, false)); }

TEST(Constants, PowersOfTenAreTheNearestValues) {
  for (int i = 0; i < 32; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Bits(Powers1[i]), Nearest(Exact("1e" + std::to_string(i))));
  }
  for (int j = 0; j < 16; ++j) {
    SCOPED_TRACE(32 * j);
    EXPECT_EQ(Bits(Powers32[j]), Nearest(Exact("1e" + std::to_string(32 * j))));
  }
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(512 * k);
    EXPECT_EQ(Bits(Powers512[k]), Nearest(Exact("1e" + std::to_string(512 * k))));
  }
}

TEST(Constants, FactorsAndStartValuesAreTheNearestValues) {
  struct Row {
    const char* name;
    Extended value;
    const char* exact;
  };
  const Row rows[] = {
      {"p", Prefixes[0].factor, "1e-12"},
      {"n", Prefixes[1].factor, "1e-9"},
      {"u", Prefixes[2].factor, "1e-6"},
      {"m", Prefixes[3].factor, "1e-3"},
      {"k", Prefixes[4].factor, "1e3"},
      {"K", Prefixes[5].factor, "1e3"},
      {"M", Prefixes[6].factor, "1e6"},
      {"G", Prefixes[7].factor, "1e9"},
      {"T", Prefixes[8].factor, "1e12"},
      {"GHz", FrequencyUnits[1].factor, "1e9"},
      {"Mhz", FrequencyUnits[2].factor, "1e6"},
      {"KHz", FrequencyUnits[3].factor, "1e3"},
      {"Hz", FrequencyUnits[4].factor, "1"},
      {"pH", InductanceUnits[1].factor, "1e12"},
      {"nH", InductanceUnits[2].factor, "1e9"},
      {"uH", InductanceUnits[3].factor, "1e6"},
      {"mH", InductanceUnits[4].factor, "1e3"},
      {"H", InductanceUnits[5].factor, "1"},
      {"start frequency", StartFrequency, "87.243e6"},
      {"start inductance", StartInductance, "208.333e-9"},
      {"2π", TwoPi, "6.283185307179586476925286766559005768394338798750211641949889"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Bits(row.value), Nearest(Exact(row.exact)));
  }
  const std::string letters = "pnumkKMGT";
  for (std::size_t i = 0; i < Prefixes.size(); ++i) EXPECT_EQ(Prefixes[i].letter, letters[i]);
}

TEST(Constants, NagaokasConstantsAreTheNearestValues) {
  const mpq_class pi =
      Exact("3.1415926535897932384626433832795028841971693993751058209749445923078164");
  EXPECT_EQ(Bits(HalfPi), Nearest(pi / 2));
  EXPECT_EQ(Bits(FourThirdsOverPi), Nearest(4 / (3 * pi)));
  // μ0 = 1.25663706127e-6 H/m (CODATA 2022), times π/4 and 10^6.
  EXPECT_EQ(Bits(NagaokaScale), Nearest(Exact("1.25663706127") * pi / 4));
}

}  // namespace
}  // namespace tavelin
