// SPDX-License-Identifier: GPL-3.0-or-later
// The reference on the worked examples of the rules, as exact text and bits.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/reference/calculators.h"
#include "tests/reference/decimal.h"
#include "tests/reference/design.h"
#include "tests/reference/quantity.h"

namespace tavelin::reference {
namespace {

// For texts that must be accepted. A rejection is recorded as a test failure naming the text, and
// the +0 that came with it is still returned to the caller's comparison.
Bits Read(const std::string& text) {
  std::vector<std::string> messages;
  const Bits value = ReadQuantity(text, messages);
  EXPECT_TRUE(messages.empty()) << text;
  return value;
}

Bits Parse(const std::string& text) {
  const Parsed parsed = ParseDecimal(text);
  EXPECT_EQ(parsed.position, 0) << text;
  return parsed.value;
}

TEST(Reference, RoundsExactValuesToTheFormat) {
  EXPECT_EQ(Hex(PowerOfTen(0)), "3fff:8000000000000000");
  EXPECT_EQ(Hex(PowerOfTen(-3)), "3ff5:83126e978d4fdf3b");
  EXPECT_EQ(Hex(PowerOfTen(4608)), "7bca:ae3511626ed559f0");
  // In [1/2, 1) one unit of the 64-bit significand is 2^-64, so 2^-65 is exactly half a unit.
  EXPECT_EQ(Hex(Round(mpq_class(1, 2) + mpq_class(1, mpz_class(1) << 65), false)),
            "3ffe:8000000000000000");  // a tie rounds to even
  // The smallest denormal is 2^-16445, so 3 × 2^-16446 lies midway between the patterns 1 and 2.
  EXPECT_EQ(Hex(Round(mpq_class(3, mpz_class(1) << 16446), false)),
            "0000:0000000000000002");  // 1.5 denormal units: a tie, to even
  EXPECT_EQ(Hex(Sqrt(FromInteger(2))), "3fff:b504f333f9de6484");
  // Both factors are finite, but 10^5008 is far beyond the largest value, about 1.19 × 10^4932.
  EXPECT_THROW(Multiply(PowerOfTen(4608), PowerOfTen(400)), FailureRaised);
}

TEST(Reference, ProductsWithTheFactorAreOneUnitBelowTheNearest) {
  // The factor 10^-9 is rounded before the multiplication and the product is rounded again, so the
  // result ends in d15 where a single rounding of 208/10^9 ends in d16.
  EXPECT_EQ(Hex(Read("208n")), "3fe8:df569ac9f8e58d15");
  EXPECT_EQ(Hex(Round(mpq_class(208, 1'000'000'000), false)), "3fe8:df569ac9f8e58d16");
  EXPECT_EQ(Hex(Read("12m")), "3ff8:c49ba5e353f7ced8");
  EXPECT_EQ(Hex(Round(mpq_class(12, 1000), false)), "3ff8:c49ba5e353f7ced9");
}

TEST(Reference, FormatsByTheDigitRules) {
  const struct {
    const char* value;
    int decimals;
    const char* text;
  } rows[] = {
      {"9.9995", 3, "10.000"},  // the carry reaches the front
      {"12.5", 3, "12.500"},    // the carry-digit path with e = 0
      {"-0.0001", 3, "-0.000"},
      {"0.5", 3, "0.500"},
      {"2.0833333333333333e-7", 12, "0.000000208333"},
      {"1.3e36", 3, "1300000000000000000000000000000000000.000"},  // below 2^120: fixed
      {"1.4e36", 3, " 1.4E+0036"},
      {"-1e41", 3, "-1.0E+0041"},
      {"1.06e37", 3, " 1.1E+0037"},  // rounded, the carry digit leading
      {"9.96e40", 3, " 1.0E+0041"},  // rounding carried into the carry digit
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(FormatFixed(Parse(row.value), row.decimals), row.text);
  }
  // The exponent bias is 0x3FFF, so this is 2^120 - 2^56, the largest value below the switch to
  // the exponent form; the next one up is 2^120 itself.
  const Bits belowSwitch{0x3FFF + 119, 0xFFFFFFFFFFFFFFFF};
  const Bits atSwitch{0x3FFF + 120, 0x8000000000000000};
  EXPECT_EQ(FormatFixed(belowSwitch, 0), "1329227995784915873000000000000000000");
  EXPECT_EQ(FormatFixed(atSwitch, 0), " 1.3E+0036");
  EXPECT_EQ(FormatFixed({0x7FFF, 0x8000000000000000}, 3), "+Inf");
  // The sign bit is set here, yet the text of a NaN shows no sign.
  EXPECT_EQ(FormatFixed({0xFFFF, 0xC000000000000000}, 3), "Nan");
}

TEST(Reference, ParsesAndScalesByTheRules) {
  // Positions count from 1 and may point one past the end, as for the empty text and for 1e+,
  // where a digit is still expected. 0 means the whole text was read.
  EXPECT_EQ(ParseDecimal("").position, 1);
  EXPECT_EQ(ParseDecimal("1.5.3").position, 4);
  EXPECT_EQ(ParseDecimal("1e+").position, 4);
  // A mantissa without digits reads as zero and keeps its sign.
  EXPECT_EQ(Hex(Parse("-e2")), "8000:0000000000000000");
  // An exponent of 6000 gives infinity without a failure, even for a zero mantissa, whereas 1e5000
  // below raises one.
  EXPECT_EQ(Hex(Parse("0e6000")), "7fff:8000000000000000");
  EXPECT_EQ(Hex(Parse("-1e-6000")), "8000:0000000000000000");
  EXPECT_FALSE(IsInfinite(Parse("1.18e4932")));
  EXPECT_THROW(ParseDecimal("1.19e4932"), FailureRaised);
  EXPECT_THROW(ParseDecimal("1e5000"), FailureRaised);
  // Exponents beyond 32 bits saturate, and so does the scale.
  EXPECT_EQ(Hex(Parse("1e99999999999")), "7fff:8000000000000000");
  EXPECT_EQ(Hex(Parse("1e-99999999999")), "0000:0000000000000000");
  // INT_MIN has no positive counterpart in an int, so a scale that simply negated its exponent
  // would overflow here.
  EXPECT_EQ(Hex(ScalePow10(FromInteger(1), INT_MIN)), "0000:0000000000000000");
  // 10^5119 alone is beyond the format, but times the smallest denormal, about 3.6 × 10^-4951, it
  // gives a finite 3.6 × 10^168.
  EXPECT_EQ(Hex(ScalePow10({0x0000, 1}, 5119)), "422e:f743fe4e6485de9c");
}

TEST(Reference, RejectsWithThePositionOfTheEditedCopy) {
  const struct {
    const char* text;
    const char* message;
  } rows[] = {
      {"", "Error, invalid input data [1] !"},      {"0", "Error, invalid input data [0] !"},
      {"10 m", "Error, invalid input data [3] !"},  {"4k7k", "Error, invalid input data [2] !"},
      {"1,2,3", "Error, invalid input data [4] !"}, {"2p2n3", "Error, invalid input data [4] !"}};
  for (const auto& row : rows) {
    std::vector<std::string> messages;
    EXPECT_EQ(Hex(ReadQuantity(row.text, messages)), "0000:0000000000000000");
    // The vector is new for each row, so equality also proves that exactly one message was
    // appended.
    EXPECT_EQ(messages, std::vector<std::string>{row.message}) << row.text;
  }
  EXPECT_EQ(Read("4k7"), FromInteger(4700));
  // The letter becomes the point, so k5 reads as .5 × 1000; no digit is needed before it.
  EXPECT_EQ(Read("k5"), FromInteger(500));
}

TEST(Reference, CalculatesTheStartUpResults) {
  const Calculation frequency = CalculateFrequency("208n", "16p", 2, FromInteger(87'243'000));
  EXPECT_EQ(frequency.texts, (std::vector<std::string>{"87242574.469437922100", "87.243 MHz"}));
  EXPECT_FALSE(frequency.failure);
  // 5² × 0.01² / 0.012 = 0.208333, the microhenries expected in the second text.
  const Calculation coil = CalculateInductance("5", "10m", "12m", 3, FromInteger(0));
  EXPECT_EQ(coil.texts, (std::vector<std::string>{"0.000000208333", "0.208 uH"}));
  // The product under the root is negative. A failed calculation keeps the stored value it was
  // handed, 1 here, and gives no texts.
  const Calculation negative = CalculateFrequency("-208n", "16p", 2, FromInteger(1));
  EXPECT_EQ(negative.failure, Failure::InvalidOperation);
  EXPECT_EQ(negative.stored, FromInteger(1));
  EXPECT_TRUE(negative.texts.empty());
}

TEST(Reference, SolvesTheRationalQuestions) {
  const Solution coil = Solve("coil", {"10m", "12m", "5"});
  ASSERT_EQ(coil.values.size(), 4u);
  // Solve takes the turns last, CalculateInductance takes them first. Comparing the hexadecimal
  // form checks every bit of the result.
  EXPECT_EQ(coil.values[0], "L=" + Hex(CalculateInductance("5", "10m", "12m", 0, {}).stored));
  const Solution tank = Solve("f", {"208n", "16p"});
  EXPECT_EQ(tank.values[0], "f=" + Hex(CalculateFrequency("208n", "16p", 0, {}).stored));
  // Reading goes on after a rejection, so each bad text adds its message, in the order of the
  // texts.
  EXPECT_EQ(Solve("N", {"0", "12m", "x"}).messages,
            (std::vector<std::string>{"Error, invalid input data [0] !",
                                      "Error, invalid input data [1] !"}));
  EXPECT_EQ(Solve("f", {"-1", "1"}).failure, Failure::InvalidOperation);
}

TEST(Reference, WritesTheShortestDecimalThatReadsBack) {
  std::vector<std::string> messages;
  EXPECT_EQ(ShortestDecimal(ReadQuantity("2,2n", messages)), "2.2e-9");
  // The two roundings of 4.7 × 10^-9 miss the value nearest to 4.7e-9, so the short form would
  // read back as another value.
  EXPECT_EQ(ShortestDecimal(ReadQuantity("4n7", messages)), "4.6999999999999999996e-9");
  EXPECT_EQ(ShortestDecimal(FromInteger(1565000)), "1565000");
  // The value is about 3.6 × 10^-4951 and the next one is twice that, so the single digit 4 is
  // enough to identify it.
  EXPECT_EQ(ShortestDecimal({0x0000, 1}), "4e-4951");
  EXPECT_EQ(ShortestDecimal({0x7FFE, 0xFFFFFFFFFFFFFFFF}), "1.189731495357231765e+4932");
}

}  // namespace
}  // namespace tavelin::reference
