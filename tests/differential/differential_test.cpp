// SPDX-License-Identifier: GPL-3.0-or-later
// Every backend built here, linked into this one program, must agree bit for bit: on
// every operation over a set of edge encodings, then on seeded random work
// from the arithmetic up to both calculators.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/differential/backend_probe.h"
#include "tests/differential/cases.h"

namespace tavelin::probe {
namespace {

const std::vector<Encoding80> EdgeEncodings = {
    {0x0000, 0},                   // +0
    {0x8000, 0},                   // -0
    {0x0000, 1},                   // the smallest denormal
    {0x0000, 0x7FFFFFFFFFFFFFFF},  // the largest denormal
    {0x8000, 0x4000000000000000},  // a negative denormal
    {0x0000, 0x8000000000000000},  // a pseudo-denormal
    {0x0001, 0x8000000000000000},  // the smallest normal
    {0x3FFF, 0x8000000000000000},  // 1
    {0xBFFF, 0x8000000000000000},  // -1
    {0x3FFF, 0x8000000000000001},  // 1 + ulp
    {0x3FFE, 0xFFFFFFFFFFFFFFFF},  // 1 - ulp/2
    {0x4000, 0xC000000000000000},  // 3
    {0x403E, 0xFFFFFFFFFFFFFFFF},  // 2^64 - 1
    {0x403D, 0xFFFFFFFFFFFFFFFF},  // just below 2^63
    {0x403E, 0x8000000000000000},  // 2^63
    {0xC03E, 0x8000000000000000},  // -2^63
    {0x7FFE, 0xFFFFFFFFFFFFFFFF},  // the largest finite value
    {0xFFFE, 0xFFFFFFFFFFFFFFFF},
    {0x7FFF, 0x8000000000000000},  // +infinity
    {0xFFFF, 0x8000000000000000},  // -infinity
    {0x7FFF, 0xC000000000000000},  // a quiet NaN
    {0xFFFF, 0xC000000000000000},  // the default NaN
    {0x7FFF, 0xC000000000000001},
    {0x7FFF, 0x8000000000000001},  // a signalling NaN
    {0xFFFF, 0xA000000000000000},
    {0x7FFF, 0x0000000000000000},  // a pseudo-infinity
    {0x7FFF, 0x4000000000000000},  // a pseudo-NaN
    {0x3FFF, 0x4000000000000000},  // an unnormal
    {0x4000, 0x0000000000000000},  // an unnormal zero
    {0x3FFE, 0x8000000000000000},  // 0.5
    {0x3FBF, 0x8000000000000000},  // 2^-64: 1 + this is a tie
};

TEST(Differential, EveryOperationOnEdgeEncodings) {
  for (int operation = 0; operation < OperationCount; ++operation)
    for (const Encoding80& a : EdgeEncodings)
      for (const Encoding80& b : EdgeEncodings) {
        const auto op = static_cast<Operation>(operation);
        ASSERT_EQ(CompareBackends(
                      "operation " + std::to_string(operation) + " on " + Hex(a) + ", " + Hex(b),
                      [&](const Backend& backend) { return backend.operate(op, a, b); }),
                  "");
      }
}

TEST(Differential, EdgeEncodingsThroughTheCore) {
  for (const Encoding80& value : EdgeEncodings) {
    for (const int decimals : {0, 3, 12, 216}) {
      ASSERT_EQ(CompareBackends(
                    "FormatFixed(" + Hex(value) + ")",
                    [&](const Backend& backend) { return backend.formatFixed(value, decimals); }),
                "");
    }
    for (const int k : {-5120, -4951, -1, 0, 1, 17, 4932, 5119, 5120}) {
      ASSERT_EQ(
          CompareBackends("ScalePow10(" + Hex(value) + ")",
                          [&](const Backend& backend) { return backend.scalePow10(value, k); }),
          "");
    }
    for (int unit = -1; unit <= 6; ++unit) {
      ASSERT_EQ(CompareBackends(
                    "ShowFrequency(" + Hex(value) + ")",
                    [&](const Backend& backend) { return backend.showFrequency(value, unit); }),
                "");
      ASSERT_EQ(CompareBackends(
                    "ShowInductance(" + Hex(value) + ")",
                    [&](const Backend& backend) { return backend.showInductance(value, unit); }),
                "");
    }
  }
}

// TAVELIN_DIFFERENTIAL_SEED and TAVELIN_DIFFERENTIAL_CASES replay or lengthen a run.
void RunSeeded(std::string (*runOneCase)(const ChoiceSource&), long defaultCases) {
  SeededChoices choices("TAVELIN_DIFFERENTIAL_SEED", 20261215);
  const char* casesText = std::getenv("TAVELIN_DIFFERENTIAL_CASES");
  const long cases = casesText ? std::stol(casesText) : defaultCases;
  for (long i = 0; i < cases; ++i) {
    const std::string difference = runOneCase(choices.choose);
    ASSERT_EQ(difference, "") << "case " << i << " of seed " << choices.seed;
  }
}

TEST(Differential, SeededRandomWork) { RunSeeded(RunOneCase, 100000); }

// tavelin-calc's questions, Nagaoka's coefficient and the shortest texts,
// whose cases cost more.
TEST(Differential, SeededDesignWork) { RunSeeded(RunDesignCase, 10000); }

}  // namespace
}  // namespace tavelin::probe
