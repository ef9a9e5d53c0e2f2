// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tests/core/test_support.h"

namespace tavelin {
namespace {

using testing::Bits;
using testing::Value;

// Checks the decimal reader, the power-of-ten scaling and the fixed-point writer on 80-bit
// extended numbers with tables of inputs and expected outputs. Numbers are compared as hex text of
// sign and exponent, a colon and the significand, so an error of one unit in the last place fails
// a row. Overflows and invalid operands are expected as FloatingPointFailure. After such a failure
// the tests make another, good call, because an exception flag left set could spoil the next
// result.
struct ParseRow {
  const char* text;
  std::string bits;
};

TEST(ParseDecimal, ReadsNumbers) {
  // clang-format off
  const ParseRow rows[] = {
      {"0", "0000:0000000000000000"},
      {" 5", "4001:a000000000000000"},
      {"   +5", "4001:a000000000000000"},
      {"5.", "4001:a000000000000000"},
      {".", "0000:0000000000000000"},
      {".25", "3ffd:8000000000000000"},
      {"2.5E-3", "3ff6:a3d70a3d70a3d70a"},
      {"2.5e+3", "400a:9c40000000000000"},
      {"E5", "0000:0000000000000000"},
      {"-e2", "8000:0000000000000000"},
      {"-0", "8000:0000000000000000"},
      {"-1.5", "bfff:c000000000000000"},
      {"1e6000", "7fff:8000000000000000"},
      {"0e6000", "7fff:8000000000000000"},
      {"-1e6000", "ffff:8000000000000000"},
      {"0e5000", "0000:0000000000000000"},
      {"1e-6000", "0000:0000000000000000"},
      {"-1e-6000", "8000:0000000000000000"},
      {"1e4932", "7ffe:d72cb2a95c7ef6cd"},
      {"1e-4950", "0000:0000000000000003"},  // a denormal, 3 · 2^-16445
      // Exponents beyond 32 bits saturate, which changes nothing.
      {"1e99999999999999999999999", "7fff:8000000000000000"},
      {"1e-99999999999999999999999", "0000:0000000000000000"},
      {"0.000000000000000000000000000000000000000001e42", "3fff:8000000000000000"},
  };
  // clang-format on
  for (const ParseRow& row : rows) {
    SCOPED_TRACE(row.text);
    // Position 0 means that the whole text was read. ParseDecimal returns it with the value, so a
    // row has to pass both checks.
    const ParsedDecimal parsed = ParseDecimal(row.text);
    EXPECT_EQ(parsed.position, 0);
    EXPECT_EQ(Bits(parsed.value), row.bits);
  }
}

TEST(ParseDecimal, ScalesWithThreeRoundedProductsNotTheNearestPower) {
  // 10 × nearest(1e32) lies one unit above the extended value nearest to 1e33.
  EXPECT_EQ(Bits(ParseDecimal("1e33").value), "406c:c5371912364ce306");  // nearest: ...305
  // This is just below the largest finite value, about 1.1897e4932, so the scaling has to reach it
  // without overflowing on the way. 1.19e4932 in the overflow test is just above it.
  EXPECT_EQ(Bits(ParseDecimal("1.18e4932").value), "7ffe:fde7f18a68067524");
}

struct FailureRow {
  std::string text;
  // Counted from 1. A text that ends too early reports the place after its last character, so "1e"
  // gives 3.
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
    // One row holds 100000 zeros, so the trace shows just the start of the text.
    SCOPED_TRACE(row.text.substr(0, 20));
    // In "1e5000x" the stray x is reported as 7 and no overflow is thrown, so the syntax is
    // settled before the number is scaled.
    EXPECT_EQ(ParseDecimal(row.text).position, row.position);
  }
}

// An exponent of 5000 throws, while 6000 in the first table quietly gives infinity.
TEST(ParseDecimal, OverflowsInTheDigitsOrTheScaling) {
  // About 1e5000, beyond the range by its digits alone. The overflow therefore comes before the
  // trailing x is reported, and before e-6000 could bring the value back to about 1e-1000.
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
  EXPECT_EQ(Bits(ParseDecimal("2.5E-3").value), "3ff6:a3d70a3d70a3d70a");
}

struct ScaleRow {
  int value;
  // The power of ten: 3 with k = 3 gives 3000. From the rows, 5120 gives infinity even for the
  // value 0, and -5120 gives zero, both without a failure.
  int k;
  std::string bits;
};

// The smallest int is among the exponents because it has no positive counterpart: negating it to
// divide by a power would overflow.
TEST(ScalePow10, MultipliesOrDividesByPowersOfTen) {
  // clang-format off
  const ScaleRow rows[] = {
      {7, 0, "4001:e000000000000000"},
      {1, 5120, "7fff:8000000000000000"},
      {0, 5120, "7fff:8000000000000000"},
      {5, -5120, "0000:0000000000000000"},
      {5, std::numeric_limits<int>::min(), "0000:0000000000000000"},
      {1, 4932, "7ffe:d72cb2a95c7ef6cd"},
      {1, -33, "3f91:a6274bbdd0fadd62"},
      {1, -4950, "0000:0000000000000003"},
      {1, 43, "408d:e596b7b0c643c71a"},  // one unit above the nearest to 1e43
      {3, 3, "400a:bb80000000000000"},
  };
  // clang-format on
  for (const ScaleRow& row : rows) {
    SCOPED_TRACE(row.k);
    EXPECT_EQ(Bits(ScalePow10(row.value, row.k)), row.bits);
  }
}

TEST(ScalePow10, OverflowLeavesTheFlagsClean) {
  EXPECT_THROW(ScalePow10(1, 4933), FloatingPointFailure);
  EXPECT_THROW(ScalePow10(12, 4932), FloatingPointFailure);
  // The same bits as in the table above, now after two overflows.
  EXPECT_EQ(Bits(ScalePow10(1, 4932)), "7ffe:d72cb2a95c7ef6cd");
}

struct FormatRow {
  std::string bits;
  int decimals;
  const char* text;
};

// Digits that the conversion does not deliver are written as zeros: 1/3 with 20 decimals shows
// seventeen threes and three zeros. A negative value that rounds to nothing keeps its sign, as
// "-0.000".
TEST(FormatFixed, WritesFixedPointText) {
  // clang-format off
  const FormatRow rows[] = {
      {"3fe8:dfb23b0979b4b02e", 12, "0.000000208333"},   // 2.0833333333333333333e-7
      {"3ffc:d555555555555555", 3, "0.208"},            // 0.20833333333333333333
      {"4002:9ffdf3b645a1cac1", 3, "10.000"},           // 9.9995: the carry reaches the front
      {"4002:c800000000000000", 3, "12.500"},           // 12.5: the carry digit with e = 0
      {"400c:ea60000000000000", 3, "15000.000"},
      {"bff1:d1b71758e219652c", 3, "-0.000"},           // -0.0001
      {"8000:0000000000000000", 3, "-0.000"},
      {"0000:0000000000000000", 0, "0"},
      {"3ffe:8000000000000000", 3, "0.500"},
      {"4000:a000000000000000", 0, "3"},                // 2.5: the digits round half up
      {"3ffd:aaaaaaaaaaaaaaab", 20, "0.33333333333333333000"},
      {"3fed:8000000000000000", 17, "0.00000381469726562"},  // 2^-18: a × 10^17 is a tie, to even
      {"3fee:c000000000000000", 17, "0.00001144409179688"},  // 3 · 2^-18
      {"403b:891087a3ef4c08ac", 3, "1234567890123456790.000"},
      {"404b:d124d8f8850364b5", 3, "123456789012345678900000.000"},
      {"4041:ad78ebc5ac620000", 3, "100000000000000000000.000"},  // 99999999999999999999.96
      {"4019:a6671f0000000000", 3, "87243000.000"},
      {"bfff:c000000000000000", 1, "-1.5"},
      {"0000:0000000000000003", 3, "0.000"},
  };
  // clang-format on
  for (const FormatRow& row : rows) {
    SCOPED_TRACE(row.text);
    // The input is built from its encoding, not read from decimal text, so an error in
    // ParseDecimal cannot hide one in FormatFixed.
    EXPECT_EQ(FormatFixed(Value(row.bits), row.decimals), row.text);
  }
}

TEST(FormatFixed, TakesAtMost216Decimals) {
  // A request above the limit is cut to 216 decimals and is not an error. The next line shows that
  // 216 itself is still allowed.
  EXPECT_EQ(FormatFixed(1, 300), "1." + std::string(216, '0'));
  EXPECT_EQ(FormatFixed(1, 216), FormatFixed(1, 300));
}

// The limit is a power of two, so 1.3e36 is still written out in full while 2^120, about 1.33e36,
// is not. The exponent form ignores the requested decimals: the row asking for 12 still gets one.
// A positive number starts with a blank where a negative one has its minus.
TEST(FormatFixed, SwitchesToTheExponentFormAt2To120) {
  // clang-format off
  const FormatRow rows[] = {
      {"4076:fa5ef2d41eef9c36", 3, "1300000000000000000000000000000000000.000"},  // 1.3e36
      {"4076:ffffffffffffffff", 3, "1329227995784915873000000000000000000.000"},  // below 2^120
      {"4077:8000000000000000", 3, " 1.3E+0036"},  // 2^120
      {"4077:86d0aa23731e8f31", 3, " 1.4E+0036"},
      {"4083:eb194f8e1ae525fd", 3, " 1.0E+0040"},
      {"c087:92efd1b8d0cf37be", 12, "-1.0E+0041"},
      {"4079:ff2f8b30d0c2fcc1", 3, " 1.1E+0037"},  // 1.06e37: rounded, the carry digit leading
      {"4087:92595b1f801a2a35", 3, " 1.0E+0041"},  // 9.96e40: the rounding carried into it
      {"7ffe:ffffffffffffffff", 3, " 1.2E+4932"},  // the largest finite value
  };
  // clang-format on
  for (const FormatRow& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatFixed(Value(row.bits), row.decimals), row.text);
  }
}

TEST(FormatFixed, TakesInvalidEncodingsAsInvalidOperations) {
  // An ordinary exponent with the leading significand bit clear. The x87 treats such an operand as
  // invalid, so formatting has to fail and must not print a number.
  const Extended unnormal = FromEncoding({0x3FFF, 0x4000000000000000});
  try {
    FormatFixed(unnormal, 3);
    ADD_FAILURE() << "no failure";
  } catch (const FloatingPointFailure& failure) {
    EXPECT_EQ(failure.kind(), FloatingPointFailureKind::InvalidOperation);
  }
  // Exponent 7FFF without the leading bit is also an invalid encoding, but it is named as a Nan
  // and does not throw.
  EXPECT_EQ(FormatFixed(FromEncoding({0x7FFF, 0}), 3), "Nan");  // pseudo-infinity
  EXPECT_EQ(FormatFixed(FromEncoding({0x0000, 0x8000000000000000}), 3),
            "0.000");  // pseudo-denormal
  // An ordinary value after the failure above, to show that nothing of it lingers.
  EXPECT_EQ(FormatFixed(Value("4002:c800000000000000"), 3), "12.500");
}

TEST(FormatFixed, NamesInfinitiesAndNans) {
  EXPECT_EQ(FormatFixed(Infinity, 3), "+Inf");
  EXPECT_EQ(FormatFixed(-Infinity, 12), "-Inf");
  // Infinities carry a sign in both directions, whereas this Nan with a clear sign bit is written
  // without one. The number of decimals plays no part.
  EXPECT_EQ(FormatFixed(FromEncoding({0x7FFF, 0xC000000000000000}), 3), "Nan");
}

}  // namespace
}  // namespace tavelin
