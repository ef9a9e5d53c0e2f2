// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shortest_decimal.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/decimal.h"
#include "core/quantity.h"
#include "tests/core/test_support.h"

namespace tavelin {
namespace {

using testing::Value;

TEST(ShortestDecimal, WritesWhatReadsBack) {
  struct Row {
    const char* read;  // a field text, or an encoding
    const char* text;
  };
  const Row rows[] = {
      {"2,2n", "2.2e-9"},
      {"4n7", "4.6999999999999999996e-9"},  // the reader rounds at each step
      {"208n", "2.0799999999999999999e-7"},
      {"1565000", "1565000"},
      {"0,5", "0.5"},
      {"1e-6", "0.000001"},
      {"1e-7", "1e-7"},
      {"123456789012345678901", "123456789012345678900"},
      {"1e21", "1e+21"},
      {"-1,25", "-1.25"},
      {"0000:0000000000000000", "0"},
      {"8000:0000000000000000", "-0"},
      {"0000:0000000000000001", "4e-4951"},  // the smallest denormal
      {"7ffe:ffffffffffffffff", "1.189731495357231765e+4932"},
      {"7fff:8000000000000000", "inf"},
      {"ffff:8000000000000000", "-inf"},
      {"7fff:c000000000000000", "nan"},
      {"3fff:4000000000000000", "nan"},  // an unnormal
  };
  for (const Row& row : rows) {
    const std::string read = row.read;
    const Extended value = read.size() == 21 && read[4] == ':'
                               ? Value(read)
                               : ReadQuantity(read, [](const std::string&) {});
    EXPECT_EQ(ShortestDecimal(value), row.text) << row.read;
  }
}

// The path in wide integers against big integers, across the exponents
// where it is taken and where it gives way: the significands that test the
// bounds (the smallest and largest, and the power of two whose gaps
// differ) and random ones; then short decimals and their neighbours, whose
// texts end in trailing zeros or on the interval's ends.
TEST(ShortestDecimal, WideIntegersWriteWhatBigIntegersWrite) {
  std::mt19937_64 random(20261217);
  std::vector<Encoding80> encodings;
  for (int exponent = 0x3FFF - 140; exponent <= 0x3FFF + 140; ++exponent) {
    const auto field = static_cast<std::uint16_t>(exponent);
    for (const std::uint64_t significand :
         {std::uint64_t{1} << 63, ~std::uint64_t{0}, (std::uint64_t{1} << 63) | 1})
      encodings.push_back({field, significand});
    for (int i = 0; i < 100; ++i) encodings.push_back({field, random() | std::uint64_t{1} << 63});
  }
  for (int i = 0; i < 20000; ++i) {
    const std::string text = std::to_string(random() % 1'000'000) + "e" +
                             std::to_string(static_cast<int>(random() % 40) - 22);
    const Encoding80 encoding = EncodingOf(ParseDecimal(text).value);
    if (encoding.significand == 0) continue;
    for (const std::uint64_t significand :
         {encoding.significand, encoding.significand + 1, encoding.significand - 1})
      if (significand >> 63) encodings.push_back({encoding.signAndExponent, significand});
  }
  for (const Encoding80& encoding : encodings) {
    const Extended value = FromEncoding(encoding);
    ASSERT_EQ(ShortestDecimal(value), ShortestDecimalByBigIntegers(value))
        << std::hex << encoding.signAndExponent << " " << encoding.significand;
  }
}

#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
// The significant digits of a text as ShortestDecimal writes it.
int SignificantDigits(const std::string& text) {
  std::string digits;
  for (const char c : text.substr(0, text.find('e')))
    if (c >= '0' && c <= '9') digits += c;
  digits.erase(0, digits.find_first_not_of('0'));
  digits.erase(digits.find_last_not_of('0') + 1);
  return static_cast<int>(digits.size());
}

// glibc reads long double with correct rounding and, in a directed rounding
// mode, prints its digits rounded that way: every text written must read
// back, and neither neighbour with one digit less may.
TEST(ShortestDecimal, IsTheShortestThatTheCLibraryReadsBack) {
  // The C library reads and prints in the default environment; the
  // caller's comes back at the end.
  struct DefaultEnvironment {
    std::fenv_t callers;
    DefaultEnvironment() {
      std::fegetenv(&callers);
      std::fesetenv(FE_DFL_ENV);
    }
    ~DefaultEnvironment() { std::fesetenv(&callers); }
  } environment;
  // Where long double is not computed in full (valgrind emulates it in 64
  // bits), the C library cannot serve as the yardstick.
  volatile long double one = 1;
  if (one + std::numeric_limits<long double>::epsilon() == one)
    GTEST_SKIP() << "long double is computed in less than 64 bits here";
  std::mt19937_64 random(20261216);
  for (int i = 0; i < 3000; ++i) {
    const auto exponent = static_cast<std::uint16_t>(i % 10 == 0 ? 0 : random() % 0x7FFF);
    std::uint64_t significand = random() >> (random() % 64);
    // The canonical encodings: the integer bit is set exactly for normals.
    significand = exponent != 0 ? significand | std::uint64_t{1} << 63 : significand >> 1;
    if (significand == 0) continue;
    const Extended value = FromEncoding({exponent, significand});
    long double native = 0;
    std::memcpy(&native, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&native) + 8, &exponent, 2);
    const std::string text = ShortestDecimal(value);
    SCOPED_TRACE(text);
    const long double back = std::strtold(text.c_str(), nullptr);
    ASSERT_EQ(std::memcmp(&back, &native, 10), 0);
    const int digits = SignificantDigits(text);
    if (digits == 1) continue;
    for (const int mode : {FE_DOWNWARD, FE_UPWARD}) {
      char shorter[64];
      std::fesetround(mode);
      std::snprintf(shorter, sizeof shorter, "%.*Le", digits - 2, native);
      std::fesetround(FE_TONEAREST);
      const long double read = std::strtold(shorter, nullptr);
      EXPECT_NE(std::memcmp(&read, &native, 10), 0) << shorter;
    }
  }
}
#endif

}  // namespace
}  // namespace tavelin
