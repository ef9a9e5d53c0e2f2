// SPDX-License-Identifier: GPL-3.0-or-later
// The LC tank: f = 1 / (√(L·C) · 2π), the window's steps, and C or L for a
// frequency, 1 / (other · (f·2π)²), each step rounded.
#include <array>

#include "core/calculators.h"
#include "core/models/models.h"
#include "core/row.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;
using Q = Quantity;

Extended ReciprocalOfResonance(Extended frequency, Extended other) {
  const Extended omega = Checked(frequency * TwoPi);
  const Extended omegaSquared = Checked(omega * omega);
  const Extended product = Checked(other * omegaSquared);
  return Checked(1 / product);
}

void SolveFrequency(const QuestionForm&, Answer& answer, Mounting) {
  answer.Set(Q::Frequency, ResonanceFrequency(answer[Q::Inductance], answer[Q::Capacitance]));
}
void SolveCapacitance(const QuestionForm&, Answer& answer, Mounting) {
  answer.Set(Q::Capacitance, ReciprocalOfResonance(answer[Q::Frequency], answer[Q::Inductance]));
}
void SolveInductance(const QuestionForm&, Answer& answer, Mounting) {
  answer.Set(Q::Inductance, ReciprocalOfResonance(answer[Q::Frequency], answer[Q::Capacitance]));
}

// A standard capacitor or inductor gives the tank's frequency.
Extended FrequencyWithCapacitance(const QuestionForm&, const Answer& answer, Extended standard) {
  return ResonanceFrequency(answer[Q::Inductance], standard);
}
Extended FrequencyWithInductance(const QuestionForm&, const Answer& answer, Extended standard) {
  return ResonanceFrequency(standard, answer[Q::Capacitance]);
}

constexpr ChartAxes AgainstCapacitance{Q::Capacitance, Q::Frequency, "f"};

const std::array<QuestionForm, 3> Rows = {{
    {"f", CoilModel::Simple, false, "Resonanzfrequenz f",
     "Resonanzfrequenz eines LC-Schwingkreises",
     "Resonanzfrequenz f = 1 / (2\u03c0 \u221a(L \u00d7 C)).", {Q::Inductance, Q::Capacitance}, 2, 0,
     Q::Frequency, {}, 0, true, false, StandardKind::None, std::nullopt, AgainstCapacitance,
     nullptr, SolveFrequency, nullptr, nullptr},
    {"C", CoilModel::Simple, false, "Kapazit\u00e4t C",
     "Kapazit\u00e4t f\u00fcr eine Resonanzfrequenz",
     "Kapazit\u00e4t f\u00fcr eine Resonanzfrequenz: \u03c9 = f \u00d7 2\u03c0, "
     "C = 1 / (L \u00d7 \u03c9\u00b2).",
     {Q::Frequency, Q::Inductance}, 2, 0,
     Q::Capacitance, {}, 0, true, false, StandardKind::Series, Q::Frequency, AgainstCapacitance,
     nullptr, SolveCapacitance, nullptr, FrequencyWithCapacitance},
    {"L", CoilModel::Simple, false, "Induktivit\u00e4t L des Kreises",
     "Induktivit\u00e4t f\u00fcr eine Resonanzfrequenz",
     "Induktivit\u00e4t f\u00fcr eine Resonanzfrequenz: L = 1 / (C \u00d7 \u03c9\u00b2).",
     {Q::Frequency, Q::Capacitance}, 2, 0, Q::Inductance, {}, 0, true, false,
     StandardKind::Series, Q::Frequency, ChartAxes{Q::Inductance, Q::Frequency, "f"}, nullptr,
     SolveInductance, nullptr, FrequencyWithInductance},
}};

}  // namespace

std::span<const QuestionForm> ResonanceQuestions() { return Rows; }

}  // namespace tavelin::inline TAVELIN_BACKEND
