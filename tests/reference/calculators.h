// SPDX-License-Identifier: GPL-3.0-or-later
// Both calculators and their rescaling, from the rules, as what they leave
// behind: the texts written in order, the messages shown, the stored result
// and the failure that stopped them.
//   CalculateFrequency("208n", "16p", 2, …) -> "87242574.469437922100", "87.243 MHz"
//   CalculateInductance("5", "10m", "12m", 3, …) -> "0.000000208333", "0.208 uH"
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/reference/extended80.h"

namespace tavelin::reference {

// 2π to far more places than 64 bits need, rounded once.
extern const Bits TwoPi;

struct Calculation {
  std::vector<std::string> texts;
  std::vector<std::string> messages;
  Bits stored{0, 0};
  std::optional<Failure> failure;
};

// Units 1 … 4: GHz, MHz, KHz, Hz; any other index writes nothing.
Calculation CalculateFrequency(std::string_view inductance, std::string_view capacitance, int unit,
                               Bits lastFrequency);
Calculation ShowFrequency(Bits lastFrequency, int unit);

// Units 1 … 5: pH, nH, uH, mH, H; any other index writes nothing.
Calculation CalculateInductance(std::string_view turns, std::string_view diameter,
                                std::string_view length, int unit, Bits lastInductance);
Calculation ShowInductance(Bits lastInductance, int unit);

}  // namespace tavelin::reference
