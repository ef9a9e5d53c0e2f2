// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/calculators.h"

#include <gmpxx.h>

#include "tests/reference/decimal.h"
#include "tests/reference/quantity.h"

namespace tavelin::reference {
namespace {

struct Unit {
  long power;  // of ten
  const char* text;
};

constexpr Unit FrequencyUnits[] = {{9, "GHz"}, {6, "MHz"}, {3, "KHz"}, {0, "Hz"}};
constexpr Unit InductanceUnits[] = {{12, "pH"}, {9, "nH"}, {6, "uH"}, {3, "mH"}, {0, "H"}};

// 2π to far more places than 64 bits need, then rounded once.
Bits TwoPi() {
  const mpq_class pi(
      mpz_class("31415926535897932384626433832795028841971693993751058209749445923078164"),
      mpz_class("10000000000000000000000000000000000000000000000000000000000000000000000"));
  return Round(2 * pi, false);
}

// Runs `work`, recording the failure it raises.
template <typename Work>
Calculation Run(Bits stored, Work work) {
  Calculation calculation;
  calculation.stored = stored;
  try {
    work(calculation);
  } catch (const FailureRaised& raised) {
    calculation.failure = raised.failure;
  }
  return calculation;
}

void WriteFrequency(Calculation& calculation, Bits frequency, int unit) {
  if (unit < 1 || unit > 4) return;
  const Unit& chosen = FrequencyUnits[unit - 1];
  const Bits scaled = Divide(frequency, PowerOfTen(chosen.power));
  calculation.texts.push_back(FormatFixed(scaled, 3) + " " + chosen.text);
}

void WriteInductance(Calculation& calculation, Bits inductance, int unit) {
  if (unit < 1 || unit > 5) return;
  const Unit& chosen = InductanceUnits[unit - 1];
  const Bits scaled = Multiply(inductance, PowerOfTen(chosen.power));
  calculation.texts.push_back(FormatFixed(scaled, 3) + " " + chosen.text);
}

}  // namespace

Calculation CalculateFrequency(std::string_view inductance, std::string_view capacitance, int unit,
                               Bits lastFrequency) {
  return Run(lastFrequency, [&](Calculation& calculation) {
    const Bits l = ReadQuantity(inductance, calculation.messages);
    const Bits c = ReadQuantity(capacitance, calculation.messages);
    if (IsZero(l) || IsZero(c)) {
      calculation.texts.push_back("Error");
      return;
    }
    const Bits root = Sqrt(Multiply(l, c));
    const Bits frequency = Divide(FromInteger(1), Multiply(root, TwoPi()));
    calculation.stored = frequency;
    calculation.texts.push_back(FormatFixed(frequency, 12));
    WriteFrequency(calculation, frequency, unit);
  });
}

Calculation ShowFrequency(Bits lastFrequency, int unit) {
  return Run(lastFrequency,
             [&](Calculation& calculation) { WriteFrequency(calculation, lastFrequency, unit); });
}

Calculation CalculateInductance(std::string_view turns, std::string_view diameter,
                                std::string_view length, int unit, Bits lastInductance) {
  return Run(lastInductance, [&](Calculation& calculation) {
    const Bits thousand = FromInteger(1000);
    const Bits n = ReadQuantity(turns, calculation.messages);
    const Bits d = Divide(ReadQuantity(diameter, calculation.messages), thousand);
    const Bits l = Divide(ReadQuantity(length, calculation.messages), thousand);
    if (IsZero(n) || IsZero(d) || IsZero(l)) {
      calculation.texts.push_back("Error");
      return;
    }
    const Bits product = Multiply(Multiply(d, d), Multiply(n, n));
    const Bits inductance = Divide(Divide(product, l), thousand);
    calculation.stored = inductance;
    calculation.texts.push_back(FormatFixed(inductance, 12));
    WriteInductance(calculation, inductance, unit);
  });
}

Calculation ShowInductance(Bits lastInductance, int unit) {
  return Run(lastInductance,
             [&](Calculation& calculation) { WriteInductance(calculation, lastInductance, unit); });
}

}  // namespace tavelin::reference
