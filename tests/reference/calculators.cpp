// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/calculators.h"

#include <gmpxx.h>

#include "tests/reference/decimal.h"
#include "tests/reference/quantity.h"

namespace tavelin::reference {

// Computes a resonance frequency, 1 / (√(L·C)·2π), and a coil's inductance, d²·n² / l / 1000, as
// chains of operations that each round once, so the order of the operations is part of the result.
// Run collects the texts, messages and stored value and keeps them when a failure stops the work.
// The Calculate functions write the plain value and then its unit form; the Show functions write
// only the unit form of a value passed in. TwoPi is computed during static initialisation, so
// initialisers in other source files must not depend on it.
const Bits TwoPi = Round(
    2 * mpq_class(
            mpz_class("31415926535897932384626433832795028841971693993751058209749445923078164"),
            mpz_class("10000000000000000000000000000000000000000000000000000000000000000000000")),
    false);

namespace {

// The tables for frequency are divided by 10^power and those for inductance multiplied by it, so
// both hold positive powers: 2.08e-7 with power 6 shows as 0.208 uH.
struct Unit {
  long power;  // of ten
  const char* text;
};

constexpr Unit FrequencyUnits[] = {{9, "GHz"}, {6, "MHz"}, {3, "KHz"}, {0, "Hz"}};
constexpr Unit InductanceUnits[] = {{12, "pH"}, {9, "nH"}, {6, "uH"}, {3, "mH"}, {0, "H"}};

// Runs `work`, recording the failure it raises.
template <typename Work>
Calculation Run(Bits stored, Work work) {
  // The last result is put in first, so work that stops early leaves it unchanged.
  Calculation calculation;
  calculation.stored = stored;
  try {
    work(calculation);
  } catch (const FailureRaised& raised) {
    calculation.failure = raised.failure;
  }
  return calculation;
}

// Writes value rescaled by `apply` with the factor of unit 1 … N of `units`,
// with 3 decimals and the unit text; any other index writes nothing.
template <std::size_t N>
void WriteRescaled(Calculation& calculation, Bits value, int unit, const Unit (&units)[N],
                   Bits (*apply)(Bits, Bits)) {
  if (unit < 1 || unit > static_cast<int>(N)) return;
  const Unit& chosen = units[unit - 1];
  // Power 0 gives a factor of 1, which still passes through the rounding operation like the other
  // units.
  const Bits scaled = apply(value, PowerOfTen(chosen.power));
  calculation.texts.push_back(FormatFixed(scaled, 3) + " " + chosen.text);
}

}  // namespace

Calculation CalculateFrequency(std::string_view inductance, std::string_view capacitance, int unit,
                               Bits lastFrequency) {
  return Run(lastFrequency, [&](Calculation& calculation) {
    const Bits l = ReadQuantity(inductance, calculation.messages);
    const Bits c = ReadQuantity(capacitance, calculation.messages);
    // Both texts are read before this test, so a zero in the first does not hide messages about
    // the second.
    if (IsZero(l) || IsZero(c)) {
      calculation.texts.push_back("Error");
      return;
    }
    // A negative product raises InvalidOperation in Sqrt, and one that underflows to zero raises
    // DivisionByZero in the next step.
    const Bits root = Sqrt(Multiply(l, c));
    const Bits frequency = Divide(FromInteger(1), Multiply(root, TwoPi));
    calculation.stored = frequency;
    calculation.texts.push_back(FormatFixed(frequency, 12));
    WriteRescaled(calculation, frequency, unit, FrequencyUnits, Divide);
  });
}

Calculation ShowFrequency(Bits lastFrequency, int unit) {
  return Run(lastFrequency, [&](Calculation& calculation) {
    WriteRescaled(calculation, lastFrequency, unit, FrequencyUnits, Divide);
  });
}

Calculation CalculateInductance(std::string_view turns, std::string_view diameter,
                                std::string_view length, int unit, Bits lastInductance) {
  return Run(lastInductance, [&](Calculation& calculation) {
    const Bits thousand = FromInteger(1000);
    const Bits n = ReadQuantity(turns, calculation.messages);
    const Bits d = Divide(ReadQuantity(diameter, calculation.messages), thousand);
    const Bits l = Divide(ReadQuantity(length, calculation.messages), thousand);
    // The test comes after the division by 1000, so a diameter or length so small that the
    // quotient rounds to zero also ends in "Error".
    if (IsZero(n) || IsZero(d) || IsZero(l)) {
      calculation.texts.push_back("Error");
      return;
    }
    // With n = 5, d = 1e-5 and l = 1.2e-5 the product is 2.5e-9, divided by l about 2.0833e-4, and
    // divided by 1000 about 2.0833e-7.
    const Bits product = Multiply(Multiply(d, d), Multiply(n, n));
    const Bits inductance = Divide(Divide(product, l), thousand);
    // Stored before any text is made: a huge inductance can overflow when multiplied by 10^12 for
    // pH, and the new result is then kept beside the failure.
    calculation.stored = inductance;
    calculation.texts.push_back(FormatFixed(inductance, 12));
    WriteRescaled(calculation, inductance, unit, InductanceUnits, Multiply);
  });
}

Calculation ShowInductance(Bits lastInductance, int unit) {
  return Run(lastInductance, [&](Calculation& calculation) {
    WriteRescaled(calculation, lastInductance, unit, InductanceUnits, Multiply);
  });
}

}  // namespace tavelin::reference
