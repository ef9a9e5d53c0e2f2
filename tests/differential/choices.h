// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs for the differential work, drawn from any source of choices (a
// seeded random generator in a test, the fuzzer's data in a fuzz target),
// aimed at the hard places: special and invalid encodings, denormals,
// halfway cases, the ends of the range, and texts near the rules' limits.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "core/floating_point.h"

namespace tavelin::probe {

// The explicit integer bit of a significand.
inline constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

// Gives a number in [0, bound).
using ChoiceSource = std::function<std::uint64_t(std::uint64_t bound)>;

template <typename T, std::size_t N>
const T& ChooseFrom(const ChoiceSource& choose, const std::array<T, N>& items) {
  return items[choose(N)];
}

// Choices from a generator seeded by the environment variable `seedVariable`
// (or `defaultSeed`), so that a failing run can be replayed.
struct SeededChoices {
  SeededChoices(const char* seedVariable, std::uint64_t defaultSeed);
  SeededChoices(const SeededChoices&) = delete;
  std::uint64_t seed;
  std::mt19937_64 generator;
  ChoiceSource choose;
};

std::uint64_t ChooseBits(const ChoiceSource& choose);
Encoding80 ChooseEncoding(const ChoiceSource& choose);
int ChooseDecimals(const ChoiceSource& choose);
int ChooseScale(const ChoiceSource& choose);
int ChooseUnit(const ChoiceSource& choose);
std::string ChooseDigits(const ChoiceSource& choose, std::size_t count);
std::string ChooseNumberText(const ChoiceSource& choose);
// A number text with prefix letters: at its end, for its point, or anywhere;
// sometimes with a comma for the point.
std::string WithPrefixLetters(const ChoiceSource& choose, std::string text);
std::string ChooseQuantityText(const ChoiceSource& choose);
// Mostly a value as people type it ("4,7u", "12m", "250"), sometimes any
// quantity text.
std::string ChooseDesignText(const ChoiceSource& choose);
// One of tavelin-calc's commands, and a standard series or none.
const char* ChooseCommand(const ChoiceSource& choose);
// One of the wound coil's questions: "coil", "N" or "l" (with Rosa's
// model), "srf" or "Q".
const char* ChooseWireCommand(const ChoiceSource& choose);
const char* ChooseSeries(const ChoiceSource& choose);

}  // namespace tavelin::probe
