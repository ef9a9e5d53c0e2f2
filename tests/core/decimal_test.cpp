#include "core/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "tests/core/test_support.h"

namespace tavelin {
namespace {

using testing::Bits;
using testing::NextBelow;

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

struct ParseRow {
  const char* text;
  Extended value;
};

TEST(ParseDecimal, ReadsNumbers) {
  // clang-format off
  const ParseRow rows[] = {
      {"0", 0},
      {" 5", 5},
      {"   +5", 5},
      {"5.", 5},
      {".", 0},
      {".25", 0.25L},
      {"2.5E-3", 0.0025L},
      {"2.5e+3", 2500},
      {"E5", 0},
      {"-e2", -0.0L},
      {"-0", -0.0L},
      {"-1.5", -1.5L},
      {"1e6000", Infinity},
      {"0e6000", Infinity},
      {"-1e6000", -Infinity},
      {"0e5000", 0},
      {"1e-6000", 0},
      {"-1e-6000", -0.0L},
      {"1e4932", 1e4932L},
      {"1e-4950", 0x3p-16445L},
      // Exponents beyond 32 bits saturate, which changes nothing.
      {"1e99999999999999999999999", Infinity},
      {"1e-99999999999999999999999", 0},
      {"0.000000000000000000000000000000000000000001e42", 1},
  };
  // clang-format on
  for (const ParseRow& row : rows) {
    SCOPED_TRACE(row.text);
    const ParsedDecimal parsed = ParseDecimal(row.text);
    EXPECT_EQ(parsed.position, 0);
    EXPECT_EQ(Bits(parsed.value), Bits(row.value));
  }
}

TEST(ParseDecimal, ScalesWithThreeRoundedProductsNotTheNearestPower) {
  // 10 × nearest(1e32) lies one unit above the extended value nearest to 1e33.
  EXPECT_EQ(Bits(ParseDecimal("1e33").value), Bits(std::nextafter(1e33L, Infinity)));
  EXPECT_EQ(Bits(ParseDecimal("1e33").value), "406c:c5371912364ce306");
  EXPECT_EQ(Bits(ParseDecimal("1.18e4932").value), "7ffe:fde7f18a68067524");
}

struct FailureRow {
  std::string text;
  int position;
};

TEST(ParseDecimal, ReportsTheFirstUnfittingCharacter) {
  // clang-format off
  const FailureRow rows[] = {
      {"", 1},       {"-", 2},     {"+", 2},       {"   ", 4},    {"5 ", 2},
      {"12x", 3},    {"1.5.3", 4}, {"1e", 3},      {"1e+", 4},   {"1e5x", 4},
      {"1ex", 3},    {"x", 1},     {" x", 2},      {"+e", 3},    {"\t5", 1},
      {"--5", 2},    {"5e--3", 4}, {"1,5", 2},     {"1e5000x", 7},
      {std::string(100000, '0') + "?", 100001},
  };
  // clang-format on
  for (const FailureRow& row : rows) {
    SCOPED_TRACE(row.text.substr(0, 20));
    EXPECT_EQ(ParseDecimal(row.text).position, row.position);
  }
}

TEST(ParseDecimal, OverflowsInTheDigitsOrTheScaling) {
  const std::string manyNines(5000, '9');
  for (const std::string& text :
       {std::string("1e5000"), std::string("1.19e4932"), std::string("12e4931"), manyNines,
        manyNines + "x", manyNines + "e-6000"}) {
    SCOPED_TRACE(text.substr(0, 20));
    try {
      ParseDecimal(text);
      ADD_FAILURE() << "no failure";
    } catch (const FloatingPointFailure& failure) {
      EXPECT_EQ(failure.kind(), FloatingPointFailureKind::Overflow);
      EXPECT_STREQ(failure.what(), "Gleitkommaüberlauf");
    }
  }
  // The flags are clean afterwards: the next reading succeeds.
  EXPECT_EQ(ParseDecimal("2.5E-3").value, 0.0025L);
}

struct ScaleRow {
  Extended value;
  int k;
  Extended expected;
};

TEST(ScalePow10, MultipliesOrDividesByPowersOfTen) {
  // clang-format off
  const ScaleRow rows[] = {
      {7, 0, 7},
      {1, 5120, Infinity},
      {0, 5120, Infinity},
      {5, -5120, 0},
      {5, std::numeric_limits<int>::min(), 0},
      {1, 4932, 1e4932L},
      {1, -33, 1e-33L},
      {1, -4950, 0x3p-16445L},
      {1, 43, std::nextafter(1e43L, Infinity)},
      {3, 3, 3000},
  };
  // clang-format on
  for (const ScaleRow& row : rows) {
    SCOPED_TRACE(row.k);
    EXPECT_EQ(Bits(ScalePow10(row.value, row.k)), Bits(row.expected));
  }
}

TEST(ScalePow10, OverflowLeavesTheFlagsClean) {
  EXPECT_THROW(ScalePow10(1, 4933), FloatingPointFailure);
  EXPECT_THROW(ScalePow10(12, 4932), FloatingPointFailure);
  EXPECT_EQ(ScalePow10(1, 4932), 1e4932L);
}

struct FormatRow {
  Extended value;
  int decimals;
  const char* text;
};

TEST(FormatFixed, WritesFixedPointText) {
  // clang-format off
  const FormatRow rows[] = {
      {2.0833333333333333333e-7L, 12, "0.000000208333"},
      {0.20833333333333333333L, 3, "0.208"},
      {9.9995L, 3, "10.000"},  // the carry reaches the front
      {12.5L, 3, "12.500"},    // the carry digit with e = 0
      {15000, 3, "15000.000"},
      {-0.0001L, 3, "-0.000"},
      {-0.0L, 3, "-0.000"},
      {0.0L, 0, "0"},
      {0.5L, 3, "0.500"},
      {2.5L, 0, "3"},  // the digits round half up
      {1.0L / 3, 20, "0.33333333333333333000"},
      {0x1p-18L, 17, "0.00000381469726562"},  // a × 10^17 is a tie: to even
      {0x3p-18L, 17, "0.00001144409179688"},
      {1234567890123456789.5L, 3, "1234567890123456790.000"},
      {123456789012345678901234.5L, 3, "123456789012345678900000.000"},
      {99999999999999999999.96L, 3, "100000000000000000000.000"},
      {87243000, 3, "87243000.000"},
      {-1.5L, 1, "-1.5"},
      {0x3p-16445L, 3, "0.000"},
  };
  // clang-format on
  for (const FormatRow& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatFixed(row.value, row.decimals), row.text);
  }
}

TEST(FormatFixed, TakesAtMost216Decimals) {
  EXPECT_EQ(FormatFixed(1, 300), "1." + std::string(216, '0'));
  EXPECT_EQ(FormatFixed(1, 216), FormatFixed(1, 300));
}

TEST(FormatFixed, SwitchesToTheExponentFormAt2To120) {
  // clang-format off
  const FormatRow rows[] = {
      {1.3e36L, 3, "1300000000000000000000000000000000000.000"},
      {NextBelow(0x1p120L), 3, "1329227995784915873000000000000000000.000"},
      {0x1p120L, 3, " 1.3E+0036"},
      {1.4e36L, 3, " 1.4E+0036"},
      {1e40L, 3, " 1.0E+0040"},
      {-1e41L, 12, "-1.0E+0041"},
      {1.06e37L, 3, " 1.1E+0037"},   // rounded, the carry digit leading
      {9.96e40L, 3, " 1.0E+0041"},   // rounding carried into the carry digit
      {std::numeric_limits<Extended>::max(), 3, " 1.2E+4932"},
  };
  // clang-format on
  for (const FormatRow& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatFixed(row.value, row.decimals), row.text);
  }
}

// The bytes go through volatile memory: a compiler that folds an invalid
// encoding at compile time may turn it into a NaN.
Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
  volatile unsigned char bytes[sizeof(Extended)] = {};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(significand >> (8 * i));
  bytes[8] = static_cast<unsigned char>(signAndExponent);
  bytes[9] = static_cast<unsigned char>(signAndExponent >> 8);
  unsigned char copy[sizeof(Extended)];
  for (std::size_t i = 0; i < sizeof copy; ++i) copy[i] = bytes[i];
  Extended value;
  std::memcpy(&value, copy, sizeof value);
  return value;
}

TEST(FormatFixed, TakesInvalidEncodingsAsInvalidOperations) {
  const Extended unnormal = FromBits(0x3FFF, 0x4000000000000000);
  try {
    FormatFixed(unnormal, 3);
    ADD_FAILURE() << "no failure";
  } catch (const FloatingPointFailure& failure) {
    EXPECT_EQ(failure.kind(), FloatingPointFailureKind::InvalidOperation);
  }
  EXPECT_EQ(FormatFixed(FromBits(0x7FFF, 0), 3), "Nan");                     // pseudo-infinity
  EXPECT_EQ(FormatFixed(FromBits(0x0000, 0x8000000000000000), 3), "0.000");  // pseudo-denormal
  EXPECT_EQ(FormatFixed(12.5L, 3), "12.500");
}

TEST(FormatFixed, NamesInfinitiesAndNans) {
  EXPECT_EQ(FormatFixed(Infinity, 3), "+Inf");
  EXPECT_EQ(FormatFixed(-Infinity, 12), "-Inf");
  EXPECT_EQ(FormatFixed(std::numeric_limits<Extended>::quiet_NaN(), 3), "Nan");
}

}  // namespace
}  // namespace tavelin
