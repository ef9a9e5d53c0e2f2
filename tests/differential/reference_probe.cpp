// SPDX-License-Identifier: GPL-3.0-or-later
// The exact reference seen through the probe's plain data, so that each
// backend's outcome can be compared with it field by field.
#include "tests/differential/reference_cases.h"
#include "tests/reference/calculators.h"
#include "tests/reference/decimal.h"
#include "tests/reference/design.h"
#include "tests/reference/quantity.h"

namespace tavelin::probe {
namespace {

reference::Bits BitsOf(Encoding80 encoding) {
  return {encoding.signAndExponent, encoding.significand};
}

Encoding80 EncodingOfBits(reference::Bits bits) { return {bits.signAndExponent, bits.significand}; }

FloatingPointFailureKind KindOf(reference::Failure failure) {
  switch (failure) {
    case reference::Failure::InvalidOperation: return FloatingPointFailureKind::InvalidOperation;
    case reference::Failure::DivisionByZero: return FloatingPointFailureKind::DivisionByZero;
    case reference::Failure::Overflow: break;
  }
  return FloatingPointFailureKind::Overflow;
}

template <typename Work>
Outcome Run(Work work) {
  Outcome outcome;
  try {
    work(outcome);
  } catch (const reference::FailureRaised& raised) {
    outcome.failure = KindOf(raised.failure);
  }
  return outcome;
}

Outcome FromCalculation(const reference::Calculation& calculation, bool recordStored) {
  Outcome outcome;
  if (recordStored) outcome.value = EncodingOfBits(calculation.stored);
  outcome.texts = calculation.texts;
  outcome.messages = calculation.messages;
  if (calculation.failure) outcome.failure = KindOf(*calculation.failure);
  return outcome;
}

Outcome ParseDecimal(std::string_view text) {
  return Run([&](Outcome& outcome) {
    const reference::Parsed parsed = reference::ParseDecimal(text);
    outcome.position = parsed.position;
    if (parsed.position == 0) outcome.value = EncodingOfBits(parsed.value);
  });
}

Outcome FormatFixed(Encoding80 value, int decimals) {
  return Run([&](Outcome& outcome) {
    outcome.texts.push_back(reference::FormatFixed(BitsOf(value), decimals));
  });
}

Outcome ScalePow10(Encoding80 value, int k) {
  return Run([&](Outcome& outcome) {
    outcome.value = EncodingOfBits(reference::ScalePow10(BitsOf(value), k));
  });
}

Outcome ReadQuantity(std::string_view text) {
  return Run([&](Outcome& outcome) {
    outcome.value = EncodingOfBits(reference::ReadQuantity(text, outcome.messages));
  });
}

Outcome CalculateFrequency(std::string_view inductance, std::string_view capacitance, int unit,
                           Encoding80 last) {
  return FromCalculation(reference::CalculateFrequency(inductance, capacitance, unit, BitsOf(last)),
                         true);
}

Outcome CalculateInductance(std::string_view turns, std::string_view diameter,
                            std::string_view length, int unit, Encoding80 last) {
  return FromCalculation(
      reference::CalculateInductance(turns, diameter, length, unit, BitsOf(last)), true);
}

Outcome ShowFrequency(Encoding80 last, int unit) {
  return FromCalculation(reference::ShowFrequency(BitsOf(last), unit), false);
}

Outcome ShowInductance(Encoding80 last, int unit) {
  return FromCalculation(reference::ShowInductance(BitsOf(last), unit), false);
}

// Only the rational questions: no Nagaoka model, no standard values.
Outcome Solve(std::string_view command, CoilModel, Mounting, const std::vector<std::string>& knowns,
              const char*) {
  const reference::Solution solution = reference::Solve(command, knowns);
  Outcome outcome;
  outcome.texts = solution.values;
  outcome.messages = solution.messages;
  if (solution.failure) outcome.failure = KindOf(*solution.failure);
  return outcome;
}

Outcome ShortestDecimal(Encoding80 value) {
  return Run([&](Outcome& outcome) {
    outcome.texts.push_back(reference::ShortestDecimal(BitsOf(value)));
  });
}

}  // namespace

extern const Backend ReferenceBackend = {
    "reference",
    nullptr,
    ParseDecimal,
    FormatFixed,
    ScalePow10,
    ReadQuantity,
    CalculateFrequency,
    CalculateInductance,
    ShowFrequency,
    ShowInductance,
    Solve,
    ShortestDecimal,
    nullptr,
    nullptr,
};

}  // namespace tavelin::probe
