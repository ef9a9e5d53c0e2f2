// SPDX-License-Identifier: GPL-3.0-or-later
// An air-core toroid of rectangular cross-section, wound uniformly: outer
// diameter Da, inner diameter Di, height h and N turns. As a uniform
// current sheet its inductance is exact:
//   L = μ0 · N² · h · ln(Da/Di) / (2π),  ln(Da/Di) = ln(1 + (Da - Di)/Di),
// and the turns for a target L are √(2π · L / (μ0 · h · ln(Da/Di))).
#include <array>

#include "core/calculators.h"
#include "core/elementary.h"
#include "core/models/models.h"
#include "core/real_coil.h"
#include "core/row.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;
using Q = Quantity;

// μ0 · h · ln(Da/Di) / (2π): the inductance of one turn.
Extended InductancePerTurnSquared(const Answer& answer) {
  const Extended outer = answer[Q::OuterDiameter], inner = answer[Q::InnerDiameter];
  const Extended logarithm = LogOnePlus(Checked(Checked(outer - inner) / inner));
  return Checked(MagneticConstant * answer[Q::Height] * logarithm / TwoPi);
}

Extended InductanceOf(const Answer& answer, Extended turns) {
  return Checked(InductancePerTurnSquared(answer) * Checked(turns * turns));
}

void SolveInductance(const QuestionForm&, Answer& answer, Mounting) {
  answer.Set(Q::Inductance, InductanceOf(answer, answer[Q::Turns]));
}

void SolveTurns(const QuestionForm&, Answer& answer, Mounting) {
  const Extended ratio = Checked(answer[Q::Inductance] / InductancePerTurnSquared(answer));
  answer.Set(Q::Turns, Checked(Sqrt(ratio)));
}

Extended InductanceWithTurns(const QuestionForm&, const Answer& answer, Extended standard) {
  return InductanceOf(answer, standard);
}

std::optional<Refusal> Refuse(const QuestionForm&, const Answer& knowns, Mounting) {
  if (!(knowns[Q::InnerDiameter] < knowns[Q::OuterDiameter]))
    return Refusal{Q::InnerDiameter,
                   "Di: nicht kleiner als der Au\u00dfendurchmesser Da, so gibt es keinen Ring"};
  return std::nullopt;
}

constexpr ChartAxes AgainstTurns{Q::Turns, Q::Inductance, "toroid"};

const std::array<QuestionForm, 2> Rows = {{
    {"toroid", CoilModel::Simple, false, "Induktivit\u00e4t L des Ringkerns",
     "Induktivit\u00e4t eines Ringkerns in Luft",
     "Induktivit\u00e4t eines gleichm\u00e4\u00dfig bewickelten Ringkerns in Luft mit "
     "rechteckigem Querschnitt: L = \u03bc0 \u00d7 N\u00b2 \u00d7 h \u00d7 ln(Da/Di) / (2\u03c0), "
     "genau f\u00fcr einen gleichm\u00e4\u00dfigen Strombelag.",
     {Q::OuterDiameter, Q::InnerDiameter, Q::Height, Q::Turns}, 4, 0, Q::Inductance, {}, 0,
     false, false, StandardKind::Series, std::nullopt, AgainstTurns, Refuse, SolveInductance,
     nullptr, nullptr},
    {"toroid-N", CoilModel::Simple, false, "Windungen N des Ringkerns",
     "Windungen eines Ringkerns f\u00fcr eine Induktivit\u00e4t",
     "Windungen eines Ringkerns in Luft f\u00fcr eine Induktivit\u00e4t: "
     "N = \u221a(2\u03c0 \u00d7 L / (\u03bc0 \u00d7 h \u00d7 ln(Da/Di))).",
     {Q::OuterDiameter, Q::InnerDiameter, Q::Height, Q::Inductance}, 4, 0, Q::Turns, {}, 0,
     false, false, StandardKind::WholeTurns, Q::Inductance, AgainstTurns, Refuse, SolveTurns,
     nullptr, InductanceWithTurns},
}};

}  // namespace

std::span<const QuestionForm> ToroidQuestions() { return Rows; }

}  // namespace tavelin::inline TAVELIN_BACKEND
