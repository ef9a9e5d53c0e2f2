// SPDX-License-Identifier: GPL-3.0-or-later
// Work for both backends, drawn from any source of choices (a seeded random
// generator in the test, the fuzzer's data in the fuzz target), aimed at the
// hard places: special and invalid encodings, denormals, halfway cases, the
// ends of the range, and texts near the rules' limits.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/floating_point.h"

namespace tavelin::probe {

// Gives a number in [0, bound).
using ChoiceSource = std::function<std::uint64_t(std::uint64_t bound)>;

Encoding80 ChooseEncoding(const ChoiceSource& choose);
std::string ChooseNumberText(const ChoiceSource& choose);
std::string ChooseQuantityText(const ChoiceSource& choose);

// Runs one piece of work through both backends; gives "" when they agree,
// otherwise what was done and what each gave.
std::string RunOneCase(const ChoiceSource& choose);

}  // namespace tavelin::probe
