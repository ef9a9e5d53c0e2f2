// SPDX-License-Identifier: GPL-3.0-or-later
// The window's coil and Nagaoka's current sheet, with D' = D / 1000 and
// l' = l / 1000 as the window divides them:
//   coil L:  ((D'·D')·(N·N)) / l' / 1000, the window's steps, then for
//            Nagaoka × (NagaokaScale · K(D'/l'))
//   N:       √(((L·1000)·l') / (D'·D')), with L / (NagaokaScale · K) for Nagaoka
//   l:       l' = ((D'·D')·(N·N)) / (L·1000), l = l'·1000; for Nagaoka the
//            length whose coil L comes nearest L (NagaokaLengthFor)
// Nagaoka's model is refused outside D/l from 1e-4 to 1e4, where its
// accuracy is proven; for the length, a target L that no coil in that
// range gives.
#include <array>

#include "core/calculators.h"
#include "core/elementary.h"
#include "core/models/models.h"
#include "core/nagaoka_coil.h"
#include "core/row.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;
using Q = Quantity;

// A coil with D' = D / 1000 and l' = l / 1000, as the window divides them.
struct Coil {
  Extended diameter;  // D'
  Extended length;    // l'
  Extended turns;
};

Coil CoilOf(const Answer& answer) {
  return {Checked(answer[Q::Diameter] / 1000), Checked(answer[Q::Length] / 1000), answer[Q::Turns]};
}

Extended InductanceOf(const Coil& coil, CoilModel model) {
  if (model == CoilModel::Nagaoka)
    return NagaokaCoilInductance(coil.diameter, coil.length, coil.turns);
  return CoilInductance(coil.diameter, coil.length, coil.turns);
}

void SolveInductance(const QuestionForm& form, Answer& answer, Mounting) {
  answer.Set(Q::Inductance, InductanceOf(CoilOf(answer), form.model));
}

void SolveTurns(const QuestionForm& form, Answer& answer, Mounting) {
  const Coil coil = CoilOf(answer);
  Extended inductance = answer[Q::Inductance];
  if (form.model == CoilModel::Nagaoka)
    inductance = Checked(inductance / NagaokaFactor(coil.diameter, coil.length));
  const Extended scaled = Checked(inductance * 1000);
  const Extended perDiameter =
      Checked(Checked(scaled * coil.length) / Checked(coil.diameter * coil.diameter));
  answer.Set(Q::Turns, Checked(Sqrt(perDiameter)));
}

void SolveLength(const QuestionForm& form, Answer& answer, Mounting) {
  const Coil coil = CoilOf(answer);
  const Extended inductance = answer[Q::Inductance];
  Extended length;
  if (form.model == CoilModel::Simple) {
    const Extended diameterSquared = Checked(coil.diameter * coil.diameter);
    const Extended turnsSquared = Checked(coil.turns * coil.turns);
    const Extended product = Checked(diameterSquared * turnsSquared);
    length = Checked(product / Checked(inductance * 1000));
  } else if (inductance < 0) {
    length = -NagaokaLengthFor(coil.diameter, coil.turns, -inductance);
  } else {
    length = NagaokaLengthFor(coil.diameter, coil.turns, inductance);
  }
  answer.Set(Q::Length, Checked(length * 1000));
}

// What a whole number of turns, or a standard length, gives.
Extended InductanceWithTurns(const QuestionForm& form, const Answer& answer, Extended standard) {
  Coil coil = CoilOf(answer);
  coil.turns = standard;
  return InductanceOf(coil, form.model);
}
Extended InductanceWithLength(const QuestionForm& form, const Answer& answer, Extended standard) {
  Coil coil = CoilOf(answer);
  coil.length = Checked(standard / 1000);
  return InductanceOf(coil, form.model);
}

std::optional<Refusal> NagaokaRatioRefusal(const QuestionForm&, const Answer& knowns, Mounting) {
  const Coil coil = CoilOf(knowns);
  const Extended ratio = Checked(coil.diameter / coil.length);
  if (ratio < NagaokaLeastRatio || ratio > NagaokaGreatestRatio)
    return Refusal{Q::Length,
                   "D/l liegt au\u00dferhalb von 1e-4 bis 1e4, wo das Modell nagaoka gepr\u00fcft ist"};
  return std::nullopt;
}

std::optional<Refusal> NagaokaLengthRefusal(const QuestionForm&, const Answer& knowns, Mounting) {
  const Coil coil = CoilOf(knowns);
  // The shapes of the range's ends, A·G giving the inductance.
  static const Extended leastShape = NagaokaShape(NagaokaLeastRatio);
  static const Extended greatestShape = NagaokaShape(NagaokaGreatestRatio);
  const Extended shape = Checked(knowns[Q::Inductance] / NagaokaUnit(coil.diameter, coil.turns));
  if (shape > greatestShape || shape < leastShape)
    return Refusal{Q::Inductance,
                   "L: keine Spule mit D/l von 1e-4 bis 1e4 gibt diese Induktivit\u00e4t, und "
                   "au\u00dferhalb davon ist das Modell nagaoka nicht gepr\u00fcft"};
  return std::nullopt;
}

constexpr std::array<Quantity, MaxKnowns> CoilKnowns = {Q::Diameter, Q::Length, Q::Turns};
constexpr std::array<Quantity, MaxKnowns> TurnsKnowns = {Q::Diameter, Q::Length, Q::Inductance};
constexpr std::array<Quantity, MaxKnowns> LengthKnowns = {Q::Diameter, Q::Turns, Q::Inductance};
constexpr ChartAxes AgainstTurns{Q::Turns, Q::Inductance, "coil"};
constexpr ChartAxes AgainstLength{Q::Length, Q::Inductance, "coil"};

constexpr QuestionForm CoilRow(CoilModel model) {
  return {"coil", model, true, "Induktivit\u00e4t L der Spule",
          "Induktivit\u00e4t einer Zylinderspule",
          "Induktivit\u00e4t einer Zylinderspule aus Durchmesser, Wickell\u00e4nge und "
          "Windungszahl, wie das Fenster: L = 1 nH \u00d7 N\u00b2 \u00d7 (D/mm)\u00b2 / (l/mm).",
          CoilKnowns, 3, 0, Q::Inductance,
          {}, 0, false, false, StandardKind::Series, std::nullopt, AgainstTurns,
          model == CoilModel::Nagaoka ? NagaokaRatioRefusal : nullptr, SolveInductance, nullptr,
          nullptr};
}
constexpr QuestionForm TurnsRow(CoilModel model) {
  return {"N", model, true, "Windungen N", "Windungen f\u00fcr eine Induktivit\u00e4t",
          "Windungen f\u00fcr eine Induktivit\u00e4t.", TurnsKnowns, 3, 0, Q::Turns, {}, 0, false,
          false,
          StandardKind::WholeTurns, Q::Inductance, AgainstTurns,
          model == CoilModel::Nagaoka ? NagaokaRatioRefusal : nullptr, SolveTurns, nullptr,
          InductanceWithTurns};
}
constexpr QuestionForm LengthRow(CoilModel model) {
  return {"l", model, true, "Wickell\u00e4nge l", "Wickell\u00e4nge f\u00fcr eine Induktivit\u00e4t",
          "Wickell\u00e4nge f\u00fcr eine Induktivit\u00e4t.", LengthKnowns, 3, 0, Q::Length, {}, 0,
          false, false, StandardKind::Series, Q::Inductance, AgainstLength,
          model == CoilModel::Nagaoka ? NagaokaLengthRefusal : nullptr, SolveLength, nullptr,
          InductanceWithLength};
}

const std::array<QuestionForm, 6> Rows = {
    CoilRow(CoilModel::Simple),  TurnsRow(CoilModel::Simple),  LengthRow(CoilModel::Simple),
    CoilRow(CoilModel::Nagaoka), TurnsRow(CoilModel::Nagaoka), LengthRow(CoilModel::Nagaoka),
};

}  // namespace

std::span<const QuestionForm> SolenoidQuestions() { return Rows; }

}  // namespace tavelin::inline TAVELIN_BACKEND
