// SPDX-License-Identifier: GPL-3.0-or-later
// Every backend linked here against the exact reference: the digits, bits,
// messages and failures must be the ones the rules give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/differential/reference_cases.h"

namespace tavelin::probe {
namespace {

TEST(AgainstReference, HardValuesThroughFormatScaleAndRescaling) {
  const Encoding80 values[] = {
      {0x0000, 1},                   // the smallest denormal
      {0x8000, 0x7FFFFFFFFFFFFFFF},  // the largest denormal, negative
      {0x3FFF + 119, 0xFFFFFFFFFFFFFFFF},
      {0x3FFF + 120, 0x8000000000000000},  // 2^120: the exponent form begins
      {0x4002, 0x9FFDF3B645A1CAC1},        // nearest to 9.9995
      {0x7FFE, 0xFFFFFFFFFFFFFFFF},        // the largest finite value
      {0x7FFF, 0xC000000000000001},        // a quiet NaN
  };
  for (const Backend* backend : ProbedBackends()) {
    for (const Encoding80& value : values) {
      const std::string at = std::string(backend->name) + " on " + Hex(value);
      for (const int decimals : {0, 3, 12, 216})
        EXPECT_EQ(backend->formatFixed(value, decimals),
                  ReferenceBackend.formatFixed(value, decimals))
            << at << ", " << decimals;
      for (const int k : {-5120, -5119, -4951, -1, 1, 4932, 5119, 5120})
        EXPECT_EQ(backend->scalePow10(value, k), ReferenceBackend.scalePow10(value, k))
            << at << ", " << k;
      for (int unit = -1; unit <= 6; ++unit) {
        EXPECT_EQ(backend->showFrequency(value, unit), ReferenceBackend.showFrequency(value, unit));
        EXPECT_EQ(backend->showInductance(value, unit),
                  ReferenceBackend.showInductance(value, unit));
      }
    }
  }
}

// TAVELIN_REFERENCE_SEED and TAVELIN_REFERENCE_CASES replay or lengthen a run.
TEST(AgainstReference, SeededRandomWork) {
  SeededChoices choices("TAVELIN_REFERENCE_SEED", 20261215);
  const char* casesText = std::getenv("TAVELIN_REFERENCE_CASES");
  const long cases = casesText ? std::stol(casesText) : 20000;
  for (long i = 0; i < cases; ++i) {
    const std::string difference = RunReferenceCase(choices.choose);
    ASSERT_EQ(difference, "") << "case " << i << " of seed " << choices.seed;
  }
}

}  // namespace
}  // namespace tavelin::probe
