// SPDX-License-Identifier: GPL-3.0-or-later
// The window's worked examples: what each section writes into its result
// field for its inputs and the unit selected, raw first, then rescaled.
// The calculators' tests and tavelin-calc's tests both run them.
#pragma once

#include <string>
#include <vector>

namespace tavelin::examples {

namespace units {
inline constexpr int Off = 0, GHz = 1, MHz = 2, KHz = 3, Hz = 4;
inline constexpr int PicoHenry = 1, NanoHenry = 2, MicroHenry = 3, MilliHenry = 4, Henry = 5;
inline constexpr int NoSelection = -1;
}  // namespace units

struct Resonance {
  const char* inductance;
  const char* capacitance;
  int unit;
  std::vector<std::string> written;
};

struct Coil {
  const char* turns;
  const char* diameter;
  const char* length;
  int unit;
  std::vector<std::string> written;
};

using namespace units;

// clang-format off
inline const Resonance ResonanceRows[] = {
    {"208n", "16p", MHz, {"87242574.469437922100", "87.243 MHz"}},
    {"208n", "16p", GHz, {"87242574.469437922100", "0.087 GHz"}},
    {"208n", "16p", KHz, {"87242574.469437922100", "87242.574 KHz"}},
    {"208n", "16p", Hz, {"87242574.469437922100", "87242574.469 Hz"}},
    {"208n", "16p", Off, {"87242574.469437922100"}},
    {"208n", "16p", NoSelection, {"87242574.469437922100"}},
    {"4,7u", "2,2n", MHz, {"1565164.043366828280", "1.565 MHz"}},
    {"-208n", "-16p", MHz, {"87242574.469437922100", "87.243 MHz"}},
    {"1e6000", "16p", MHz, {"0.000000000000", "0.000 MHz"}},
    {"1e6000", "1e6000", MHz, {"0.000000000000", "0.000 MHz"}},
};

inline const Coil CoilRows[] = {
    {"5", "10m", "12m", MicroHenry, {"0.000000208333", "0.208 uH"}},
    {"5", "10m", "12m", Off, {"0.000000208333"}},
    {"5", "10m", "12m", NoSelection, {"0.000000208333"}},
    {"100", "50m", "100m", MicroHenry, {"0.000250000000", "250.000 uH"}},
    {"100", "50m", "100m", MilliHenry, {"0.000250000000", "0.250 mH"}},
    {"100", "50m", "100m", PicoHenry, {"0.000250000000", "250000000.000 pH"}},
    {"5", "10m", "-12m", MicroHenry, {"-0.000000208333", "-0.208 uH"}},
    {"-5", "-10m", "12m", NanoHenry, {"0.000000208333", "208.333 nH"}},
    {"1e6000", "10m", "12m", MicroHenry, {"+Inf", "+Inf uH"}},
    {"5", "10m", "1e6000", Henry, {"0.000000000000", "0.000 H"}},
};
// clang-format on

}  // namespace tavelin::examples
