// SPDX-License-Identifier: GPL-3.0-or-later
// A coil wound from round wire (real_coil.h): its inductance, turns and
// length by the model that holds at its pitch, its self-resonance as it is
// mounted, and its Q at a working frequency.
//   coil, N, l:  WoundCoilInductance, and for N and l the turns from 1 to
//                l/d or the length on the falling branch from N·d whose
//                coil comes nearest L (wire_targets.h)
//   srf:         fsrf and Cs as mounted: free, SelfResonanceOf and
//                SelfCapacitance; grounded, GroundedSelfCapacitance and
//                ResonanceFrequency of the coil's L with it
//   Q:           Q, L, Leff, X, Rdc, Rac, Cs and fsrf (CoilAt); Q left out
//                at or above the self-resonance
// What cannot be wound is refused, and where the models do not hold:
// fewer than one turn, a wire not thinner than the coil's diameter, a wire
// thicker than the pitch p = l/N (the turns would overlap; d may exceed p
// by ReadingTolerance, so that a close-wound coil passes however its values
// are typed), D/l outside 1e-4 to 1e4, a pitch not below the circumference
// πD (srf, Q), a relative permittivity below 1 or above 10000, for srf and
// Q an l/D below 0.1, where no self-capacitance was measured, and grounded
// an l/D above 50 or a permittivity other than 1 (Medhurst's capacitance
// takes none), and for Q a coil outside Medhurst's table of Φ (l/D up to
// 10, p/d up to 10).
#include <array>

#include "core/calculators.h"
#include "core/display_units.h"
#include "core/elementary.h"
#include "core/medhurst.h"
#include "core/models/models.h"
#include "core/nagaoka_coil.h"
#include "core/real_coil.h"
#include "core/row.h"
#include "core/wire_targets.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;
using Q = Quantity;

const Extended GreatestPermittivity = 10'000;
// The self-capacitance is known for l/D from 0.1 (both mountings) up to
// 50 (grounded, Medhurst's table).
const Extended LeastLengthOverDiameter = FromEncoding({0x3FFB, 0xCCCCCCCCCCCCCCCD});  // 0.1
const Extended GreatestGroundedLengthOverDiameter = 50;

// The coil as wound, in metres: D, l, N and d.
WoundCoil WoundCoilOf(const Answer& answer) {
  return {answer[Q::Diameter], answer[Q::Length], answer[Q::Turns], answer[Q::WireDiameter]};
}

// A wound coil's inductance, noted in the answer with its model.
Extended InductanceOf(const WoundCoil& coil, Answer& answer) {
  const WireInductance inductance = WoundCoilInductance(coil);
  answer.wireModel = inductance.model;
  return inductance.value;
}

std::optional<Refusal> WireRefusal(const QuestionForm& form, const Answer& knowns,
                                   Mounting mounting) {
  const bool hasTurns = knowns.Has(Q::Turns), hasLength = knowns.Has(Q::Length);
  if (hasTurns && knowns[Q::Turns] < 1)
    return Refusal{Q::Turns,
                   "N: weniger als eine Windung, f\u00fcr die die Modelle des Drahts nicht gelten"};
  if (hasLength) {
    const Extended ratio = Checked(knowns[Q::Diameter] / knowns[Q::Length]);
    if (ratio < NagaokaLeastRatio || ratio > NagaokaGreatestRatio)
      return Refusal{Q::Length,
                     "D/l liegt au\u00dferhalb von 1e-4 bis 1e4, wo die Modelle des Drahts "
                     "gepr\u00fcft sind"};
  }
  if (knowns.Has(Q::Permittivity)) {
    const Extended permittivity = knowns[Q::Permittivity];
    if (permittivity < 1)
      return Refusal{
          Q::Permittivity,
          "er: kleiner als 1, die relative Permittivit\u00e4t eines Stoffs ist mindestens 1"};
    if (permittivity > GreatestPermittivity)
      return Refusal{Q::Permittivity,
                     "er: gr\u00f6\u00dfer als 10000, so hoch ist die Permittivit\u00e4t keines "
                     "Spulenk\u00f6rpers"};
    if (mounting == Mounting::Grounded && permittivity != 1)
      return Refusal{Q::Permittivity,
                     "er: nur frei aufgebaut; geerdet gilt Medhursts gemessene "
                     "Eigenkapazit\u00e4t, die vom K\u00f6rper nicht abh\u00e4ngt"};
  }
  if (!(knowns[Q::WireDiameter] < knowns[Q::Diameter]))
    return Refusal{Q::WireDiameter,
                   "d: nicht d\u00fcnner als der Durchmesser D, so passt der Draht in keine "
                   "Windung"};
  if (!hasTurns || !hasLength) return std::nullopt;
  const Extended pitch = Checked(knowns[Q::Length] / knowns[Q::Turns]);
  if (knowns[Q::WireDiameter] > Checked(pitch + pitch * ReadingTolerance))
    return Refusal{Q::WireDiameter,
                   "d: dicker als die Steigung l/N, die Windungen \u00fcberlappen"};
  if (!form.takesMounting) return std::nullopt;
  if (pitch >= Checked(Pi * knowns[Q::Diameter]))
    return Refusal{Q::Length, "l: die Steigung l/N ist nicht kleiner als der Umfang \u03c0D"};
  const Extended lengthOverDiameter = Checked(knowns[Q::Length] / knowns[Q::Diameter]);
  if (lengthOverDiameter <
      Checked(LeastLengthOverDiameter - LeastLengthOverDiameter * ReadingTolerance))
    return Refusal{Q::Length,
                   "l: l/D kleiner als 0,1, k\u00fcrzer als jede Spule, deren "
                   "Eigenkapazit\u00e4t gemessen ist"};
  if (mounting == Mounting::Grounded &&
      lengthOverDiameter > Checked(GreatestGroundedLengthOverDiameter +
                                   GreatestGroundedLengthOverDiameter * ReadingTolerance))
    return Refusal{Q::Length,
                   "l: l/D gr\u00f6\u00dfer als 50, l\u00e4nger als jede Spule in Medhursts "
                   "Tabelle der Eigenkapazit\u00e4t"};
  if (form.unknown == Q::Quality &&
      !MedhurstProximityFactor(lengthOverDiameter, Checked(pitch / knowns[Q::WireDiameter])))
    return Refusal{Q::Length,
                   "Q: l/D oder p/d liegt au\u00dferhalb von Medhursts Tabelle (l/D bis 10, p/d "
                   "von 1 bis 10)"};
  return std::nullopt;
}

void SolveInductance(const QuestionForm&, Answer& answer, Mounting) {
  answer.Set(Q::Inductance, InductanceOf(WoundCoilOf(answer), answer));
}

void SolveTurns(const QuestionForm&, Answer& answer, Mounting) {
  const std::optional<Extended> turns = WireTurnsFor(
      answer[Q::Diameter], answer[Q::Length], answer[Q::WireDiameter], answer[Q::Inductance]);
  if (!turns) return;
  answer.Set(Q::Turns, *turns);
  InductanceOf(WoundCoilOf(answer), answer);
}

void SolveLength(const QuestionForm&, Answer& answer, Mounting) {
  const std::optional<Extended> length = WireLengthFor(
      answer[Q::Diameter], answer[Q::Turns], answer[Q::WireDiameter], answer[Q::Inductance]);
  if (!length) return;
  answer.Set(Q::Length, *length);
  InductanceOf(WoundCoilOf(answer), answer);
}

// srf and Q, as the coil is mounted.
void SolveMounted(const QuestionForm& form, Answer& answer, Mounting mounting) {
  const WoundCoil coil = WoundCoilOf(answer);
  std::optional<WireInductance> inductance;
  Extended selfCapacitance, selfResonance;
  if (mounting == Mounting::Free) {
    const Extended permittivity = answer[Q::Permittivity];
    selfResonance = SelfResonanceOf(coil, permittivity).frequency;
    selfCapacitance = SelfCapacitance(coil, permittivity);
  } else {
    inductance = WoundCoilInductance(coil);
    selfCapacitance = *GroundedSelfCapacitance(coil);
    selfResonance = ResonanceFrequency(inductance->value, selfCapacitance);
    answer.wireModel = inductance->model;
  }
  answer.mounting = mounting;
  answer.Set(Q::SelfResonance, selfResonance);
  answer.Set(Q::SelfCapacitance, selfCapacitance);
  if (form.unknown != Q::Quality || answer[Q::Frequency] >= selfResonance) return;
  const std::optional<Extended> proximity = MedhurstProximityFactor(
      Checked(coil.length / coil.diameter), Checked(Checked(coil.length / coil.turns) / coil.wire));
  if (!proximity) return;
  if (!inductance) inductance = WoundCoilInductance(coil);
  const CoilAtFrequency at =
      CoilAt(coil, *inductance, selfResonance, answer[Q::Frequency], *proximity);
  answer.wireModel = inductance->model;
  answer.Set(Q::Inductance, at.inductance);
  answer.Set(Q::EffectiveInductance, at.effectiveInductance);
  answer.Set(Q::Reactance, at.reactance);
  answer.Set(Q::DcResistance, at.dcResistance);
  answer.Set(Q::AcResistance, at.acResistance);
  answer.Set(Q::Quality, at.quality);
}

Refusal TurnsRefusedSolved(const QuestionForm&, const Answer&) {
  return {Q::Inductance,
          "L: keine Spule aus diesem Draht mit 1 bis l/d Windungen gibt diese "
          "Induktivit\u00e4t"};
}

// No length gives the target: above the closest winding's inductance, or
// below the least, which is found again to be named.
Refusal LengthRefusedSolved(const QuestionForm&, const Answer& answer) {
  fpu::Scope scope;
  const Extended diameter = answer[Q::Diameter], turns = answer[Q::Turns];
  const Extended wire = answer[Q::WireDiameter];
  if (const std::optional<LengthRange> lengths = WireLengths(diameter, turns, wire)) {
    const LeastInductance least = LeastWireInductance(diameter, turns, wire, *lengths);
    if (answer[Q::Inductance] < least.inductance)
      return {Q::Inductance,
              "L: kleiner als jede Spule aus N Windungen dieses Drahts auf D, die kleinste gibt " +
                  Rescaled(Q::Inductance, least.inductance) +
                  " bei l = " + Rescaled(Q::Length, least.length)};
  }
  return {Q::Inductance,
          "L: keine Spule aus diesem Draht mit l von N\u00b7d und D/1e4 bis 1e4\u00b7D gibt "
          "diese Induktivit\u00e4t"};
}

Refusal QualityRefusedSolved(const QuestionForm&, const Answer& answer) {
  if (answer[Q::Frequency] >= answer[Q::SelfResonance])
    return {Q::Frequency, "f: oberhalb der Eigenresonanz"};
  return {Q::Length,
          "Q: l/D oder p/d liegt au\u00dferhalb von Medhursts Tabelle (l/D bis 10, p/d von 1 "
          "bis 10)"};
}

Extended InductanceWithTurns(const QuestionForm&, const Answer& answer, Extended standard) {
  WoundCoil coil = WoundCoilOf(answer);
  coil.turns = standard;
  return WoundCoilInductance(coil).value;
}
Extended InductanceWithLength(const QuestionForm&, const Answer& answer, Extended standard) {
  WoundCoil coil = WoundCoilOf(answer);
  coil.length = standard;
  return WoundCoilInductance(coil).value;
}

const std::array<QuestionForm, 5> Rows = {{
    {"coil",
     CoilModel::Rosa,
     true,
     "Induktivit\u00e4t L der Spule",
     "Induktivit\u00e4t einer Zylinderspule",
     "",
     {Q::Diameter, Q::Length, Q::Turns, Q::WireDiameter},
     4,
     0,
     Q::Inductance,
     {},
     0,
     false,
     false,
     StandardKind::Series,
     std::nullopt,
     std::nullopt,
     WireRefusal,
     SolveInductance,
     nullptr,
     nullptr},
    {"N",
     CoilModel::Rosa,
     true,
     "Windungen N",
     "Windungen f\u00fcr eine Induktivit\u00e4t",
     "",
     {Q::Diameter, Q::Length, Q::Inductance, Q::WireDiameter},
     4,
     0,
     Q::Turns,
     {},
     0,
     false,
     false,
     StandardKind::WholeTurns,
     Q::Inductance,
     std::nullopt,
     WireRefusal,
     SolveTurns,
     TurnsRefusedSolved,
     InductanceWithTurns},
    {"l",
     CoilModel::Rosa,
     true,
     "Wickell\u00e4nge l",
     "Wickell\u00e4nge f\u00fcr eine Induktivit\u00e4t",
     "",
     {Q::Diameter, Q::Turns, Q::Inductance, Q::WireDiameter},
     4,
     0,
     Q::Length,
     {},
     0,
     false,
     false,
     StandardKind::Series,
     Q::Inductance,
     std::nullopt,
     WireRefusal,
     SolveLength,
     LengthRefusedSolved,
     InductanceWithLength},
    {"srf",
     CoilModel::Rosa,
     false,
     "Eigenresonanz fsrf",
     "Eigenresonanz und Eigenkapazit\u00e4t Cs einer Drahtspule",
     "Eigenresonanz fsrf und Eigenkapazit\u00e4t Cs einer Spule aus rundem Draht (siehe "
     "DRAHTSPULEN).",
     {Q::Diameter, Q::Length, Q::Turns, Q::WireDiameter, Q::Permittivity},
     5,
     1,
     Q::SelfResonance,
     {Q::SelfCapacitance},
     1,
     false,
     true,
     StandardKind::None,
     std::nullopt,
     std::nullopt,
     WireRefusal,
     SolveMounted,
     nullptr,
     nullptr},
    {"Q",
     CoilModel::Rosa,
     false,
     "G\u00fcte Q",
     "G\u00fcte bei f, mit L, Leff, X, Rdc, Rac, Cs und fsrf",
     "G\u00fcte Q der Spule bei der Arbeitsfrequenz f, dazu L, Leff, X = 2\u03c0f \u00d7 Leff, "
     "Rdc, Rac, Cs und fsrf. Bei oder oberhalb der Eigenresonanz weist tavelin-calc die Zeile "
     "ab (\u201eoberhalb der Eigenresonanz\u201c).",
     {Q::Diameter, Q::Length, Q::Turns, Q::WireDiameter, Q::Frequency, Q::Permittivity},
     6,
     1,
     Q::Quality,
     {Q::Inductance, Q::EffectiveInductance, Q::Reactance, Q::DcResistance, Q::AcResistance,
      Q::SelfCapacitance, Q::SelfResonance},
     7,
     false,
     true,
     StandardKind::None,
     std::nullopt,
     std::nullopt,
     WireRefusal,
     SolveMounted,
     QualityRefusedSolved,
     nullptr},
}};

}  // namespace

std::span<const QuestionForm> WoundCoilQuestions() { return Rows; }

}  // namespace tavelin::inline TAVELIN_BACKEND
