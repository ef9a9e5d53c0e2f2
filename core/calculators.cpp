// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculators.h"

#include <span>

#include "core/decimal.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

// Computes a resonance frequency and a coil inductance from field texts and writes each as text. A
// Calculate function reads its texts, runs the bare formula, stores the raw result through a
// reference and writes it with 12 decimals; its Show function then writes the stored value again
// in the selected unit. Show needs only the stored value, so a change of unit takes no new
// calculation. FindUnit gives null for index 0, the "[OFF]" row, which keeps its factor 0 from
// becoming a divisor.
const Unit* FindUnit(std::span<const Unit> units, int index) {
  if (index <= 0 || index >= static_cast<int>(units.size())) return nullptr;
  return &units[index];
}

void ShowRescaled(Extended value, const Unit& unit, const TextFunction& setResult) {
  setResult(FormatFixed(value, 3) + " " + std::string(unit.text));
}

}  // namespace

Extended ResonanceFrequency(Extended inductance, Extended capacitance) {
  fpu::Scope scope;
  fpu::Begin(inductance, capacitance);
  // For 208e-9 and 16e-12 the steps give 3.328e-18, 1.824e-9, 1.146e-8 and then about 87.24e6.
  const Extended product = Checked(inductance * capacitance);
  const Extended root = Checked(Sqrt(product));
  const Extended period = Checked(root * TwoPi);
  return Checked(1 / period);
}

Extended CoilInductance(Extended diameter, Extended length, Extended turns) {
  fpu::Scope scope;
  fpu::Begin(diameter, length, turns);
  const Extended diameterSquared = Checked(diameter * diameter);
  const Extended turnsSquared = Checked(turns * turns);
  const Extended product = Checked(diameterSquared * turnsSquared);
  const Extended perLength = Checked(product / length);
  return Checked(perLength / 1000);
}

void ShowFrequency(Extended lastFrequency, int unitIndex, const TextFunction& setResult) {
  if (const Unit* unit = FindUnit(FrequencyUnits, unitIndex)) {
    fpu::Scope scope;
    fpu::Begin(lastFrequency);
    ShowRescaled(Checked(lastFrequency / unit->factor), *unit, setResult);
  }
}

void ShowInductance(Extended lastInductance, int unitIndex, const TextFunction& setResult) {
  if (const Unit* unit = FindUnit(InductanceUnits, unitIndex)) {
    fpu::Scope scope;
    fpu::Begin(lastInductance);
    ShowRescaled(Checked(lastInductance * unit->factor), *unit, setResult);
  }
}

void CalculateFrequency(std::string_view inductanceText, std::string_view capacitanceText,
                        int unitIndex, Extended& lastFrequency, const TextFunction& setResult,
                        const MessageFunction& showMessage) {
  fpu::Scope scope;
  Extended inductance = ReadQuantity(inductanceText, showMessage);
  Extended capacitance = ReadQuantity(capacitanceText, showMessage);
  // Zero marks a rejected text. Both texts are read before this test, so a bad inductance does not
  // hide a bad capacitance. The stored result stays as it was.
  if (inductance == 0 || capacitance == 0) {
    setResult("Error");
    return;
  }
  const Extended frequency = ResonanceFrequency(inductance, capacitance);
  lastFrequency = frequency;
  setResult(FormatFixed(frequency, 12));
  ShowFrequency(lastFrequency, unitIndex, setResult);
}

void CalculateInductance(std::string_view turnsText, std::string_view diameterText,
                         std::string_view lengthText, int unitIndex, Extended& lastInductance,
                         const TextFunction& setResult, const MessageFunction& showMessage) {
  fpu::Scope scope;
  Extended turns = ReadQuantity(turnsText, showMessage);
  // The formula takes D / 1000 and l / 1000: "10m" becomes 1e-5 and "12m" 1.2e-5, and with 5 turns
  // 1e-10 · 25 / 1.2e-5 / 1000 gives 208.333e-9.
  Extended diameter = ReadQuantity(diameterText, showMessage) / 1000;
  Extended length = ReadQuantity(lengthText, showMessage) / 1000;
  if (turns == 0 || diameter == 0 || length == 0) {
    setResult("Error");
    return;
  }
  const Extended inductance = CoilInductance(diameter, length, turns);
  lastInductance = inductance;
  setResult(FormatFixed(inductance, 12));
  ShowInductance(lastInductance, unitIndex, setResult);
}

}  // namespace tavelin::inline TAVELIN_BACKEND
