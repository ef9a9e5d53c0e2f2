// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/quantity.h"
#include "tests/core/test_support.h"

namespace tavelin {
namespace {

using testing::Bits;

std::vector<int> Mantissas(const char* name) {
  const Series& series = *FindSeries(name);
  return {series.mantissas.begin(), series.mantissas.end()};
}

// The mantissas that differ from the rounded powers 10^(i/n).
std::vector<int> OffTheGeometricSeries(const char* name) {
  const Series& series = *FindSeries(name);
  const double n = static_cast<double>(series.mantissas.size());
  std::vector<int> off;
  for (std::size_t i = 0; i < series.mantissas.size(); ++i) {
    const double geometric = std::pow(10.0, i / n + series.digits - 1);
    if (std::lround(geometric) != series.mantissas[i]) off.push_back(series.mantissas[i]);
  }
  return off;
}

TEST(Series, TablesAreTheStandards) {
  std::vector<std::string> names;
  for (const Series& series : AllSeries()) {
    names.emplace_back(series.name);
    EXPECT_EQ(std::to_string(series.mantissas.size()), std::string(series.name.substr(1)));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"E3", "E6", "E12", "E24", "E48", "E96", "E192"}));
  // E24 keeps its historical values; E192 is the rounded series but for 920.
  EXPECT_EQ(OffTheGeometricSeries("E24"), (std::vector<int>{27, 30, 33, 36, 39, 43, 47, 82}));
  EXPECT_EQ(OffTheGeometricSeries("E192"), std::vector<int>{920});
  EXPECT_EQ(Mantissas("E3"), (std::vector<int>{10, 22, 47}));
  EXPECT_EQ(Mantissas("E6"), (std::vector<int>{10, 15, 22, 33, 47, 68}));
  EXPECT_EQ(Mantissas("E12"), (std::vector<int>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}));
  // Each coarser series takes every second value of the next finer one.
  for (const auto& [coarse, fine] : {std::pair{"E48", "E96"}, std::pair{"E96", "E192"},
                                     std::pair{"E12", "E24"}, std::pair{"E6", "E12"}}) {
    const std::vector<int> finer = Mantissas(fine);
    std::vector<int> everySecond;
    for (std::size_t i = 0; i < finer.size(); i += 2) everySecond.push_back(finer[i]);
    EXPECT_EQ(Mantissas(coarse), everySecond) << coarse;
  }
  EXPECT_EQ(FindSeries("e96"), FindSeries("E96"));
  EXPECT_EQ(FindSeries("E13"), nullptr);
}

TEST(Series, TextsAreWhatAUserTypes) {
  struct Row {
    const char* series;
    SeriesPosition position;
    const char* text;
  };
  const Row rows[] = {
      {"E12", {-9, 8}, "4,7n"},   {"E12", {-8, 8}, "47n"},       {"E12", {-7, 8}, "470n"},
      {"E12", {-12, 0}, "1p"},    {"E12", {-13, 11}, "8,2e-13"}, {"E3", {0, 0}, "1"},
      {"E24", {3, 2}, "1,2k"},    {"E24", {14, 23}, "910T"},     {"E24", {15, 0}, "1e15"},
      {"E96", {-6, 65}, "4,75u"}, {"E192", {-3, 0}, "1m"},       {"E192", {-2, 1}, "10,1m"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SeriesText(*FindSeries(row.series), row.position), row.text);
    // Its value is what the reader gives for the text.
    EXPECT_EQ(Bits(SeriesValueAt(*FindSeries(row.series), row.position)->value),
              Bits(ReadQuantity(row.text, [](const std::string&) { FAIL(); })));
  }
  EXPECT_EQ(Next(*FindSeries("E12"), {-9, 11}), (SeriesPosition{-8, 0}));
}

TEST(Series, NeighboursAreTheValuesOnEitherSide) {
  struct Row {
    const char* series;
    const char* value;
    const char* below;
    const char* above;
  };
  const Row rows[] = {
      {"E12", "50,2p", "47p", "56p"},    {"E12", "4,7n", "4,7n", "4,7n"},
      {"E12", "9,9n", "8,2n", "10n"},    {"E12", "10n", "10n", "10n"},
      {"E24", "1,01", "1", "1,1"},       {"E192", "0,9999", "988m", "1"},
      {"E6", "1e-20", "1e-20", "1e-20"}, {"E3", "3e4000", "2,2e4000", "4,7e4000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    const Extended value = ReadQuantity(row.value, [](const std::string&) {});
    const SeriesNeighbours neighbours = NeighboursInSeries(*FindSeries(row.series), value);
    EXPECT_EQ(neighbours.below->text, row.below);
    EXPECT_EQ(neighbours.above->text, row.above);
  }
  for (const char* none : {"-4,7n", "1e6000", "1e-4940"}) {
    const SeriesNeighbours neighbours =
        NeighboursInSeries(*FindSeries("E12"), ReadQuantity(none, [](const std::string&) {}));
    EXPECT_FALSE(neighbours.below || neighbours.above) << none;
  }
}

}  // namespace
}  // namespace tavelin
