// SPDX-License-Identifier: GPL-3.0-or-later
// Every constant of the core against the exact decimal value it stands for:
// each must be the extended value nearest to it, rounded here with exact
// rational arithmetic.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>

#include "core/calculators.h"
#include "core/powers_of_ten.h"
#include "core/quantity.h"
#include "tests/core/test_support.h"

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
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10,
                static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  mpq_class value{mpz_class(digits)};
  if (exponent < 0)
    value /= power;
  else
    value *= power;
  value.canonicalize();
  return value;
}

// The encoding of the normal extended value nearest to x > 0, ties to even.
std::string Nearest(const mpq_class& x) {
  long exponent = static_cast<long>(mpz_sizeinbase(x.get_num_mpz_t(), 2)) -
                  static_cast<long>(mpz_sizeinbase(x.get_den_mpz_t(), 2));
  mpq_class power = 1;
  const auto powerOfTwo = [](long n) {
    mpz_class p = 1;
    mpz_mul_2exp(p.get_mpz_t(), p.get_mpz_t(), static_cast<unsigned long>(n < 0 ? -n : n));
    return n < 0 ? mpq_class(1, p) : mpq_class(p);
  };
  while (powerOfTwo(exponent) > x) --exponent;
  while (powerOfTwo(exponent + 1) <= x) ++exponent;
  const mpq_class scaled = x / powerOfTwo(exponent - 63);  // in [2^63, 2^64)
  mpz_class significand = scaled.get_num() / scaled.get_den();
  const mpq_class remainder = scaled - significand;
  if (remainder > mpq_class(1, 2) ||
      (remainder == mpq_class(1, 2) && mpz_odd_p(significand.get_mpz_t())))
    ++significand;
  if (significand == powerOfTwo(64).get_num()) {
    significand >>= 1;
    ++exponent;
  }
  char text[32];
  gmp_snprintf(text, sizeof text, "%04lx:%016Zx", exponent + 16383, significand.get_mpz_t());
  return text;
}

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

}  // namespace
}  // namespace tavelin
