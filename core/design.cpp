// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design.h"

#include <cstdint>
#include <tuple>

#include "core/ascii.h"
#include "core/calculators.h"
#include "core/decimal.h"
#include "core/elementary.h"
#include "core/medhurst.h"
#include "core/real_coil.h"
#include "core/wire_targets.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;
using Q = Quantity;

// C from f and L, or L from f and C: 1 / (other · (f·2π)²).
Extended ReciprocalOfResonance(Extended frequency, Extended other) {
  const Extended omega = Checked(frequency * TwoPi);
  const Extended omegaSquared = Checked(omega * omega);
  const Extended product = Checked(other * omegaSquared);
  return Checked(1 / product);
}

// A coil with D' = D / 1000 and l' = l / 1000, as the window divides them.
struct Coil {
  Extended diameter;  // D'
  Extended length;    // l'
  Extended turns;
};

// The coil as wound, in metres: D, l, N and d.
WoundCoil WoundCoilOf(const Answer& answer) {
  return {answer[Q::Diameter], answer[Q::Length], answer[Q::Turns], answer[Q::WireDiameter]};
}

Extended CoilInductanceOf(const Coil& coil, CoilModel model) {
  if (model == CoilModel::Nagaoka)
    return NagaokaCoilInductance(coil.diameter, coil.length, coil.turns);
  return CoilInductance(coil.diameter, coil.length, coil.turns);
}

Extended TurnsFor(Extended diameter, Extended length, Extended inductance, CoilModel model) {
  if (model == CoilModel::Nagaoka)
    inductance = Checked(inductance / NagaokaFactor(diameter, length));
  const Extended scaled = Checked(inductance * 1000);
  const Extended perDiameter = Checked(Checked(scaled * length) / Checked(diameter * diameter));
  return Checked(Sqrt(perDiameter));
}

// l' for the simple coil: ((D'·D')·(N·N)) / (L·1000).
Extended SimpleLengthFor(Extended diameter, Extended turns, Extended inductance) {
  const Extended diameterSquared = Checked(diameter * diameter);
  const Extended turnsSquared = Checked(turns * turns);
  const Extended product = Checked(diameterSquared * turnsSquared);
  return Checked(product / Checked(inductance * 1000));
}

// Nagaoka's model is proven for 1e-4 <= D/l <= 1e4.
const Extended NagaokaGreatestRatio = 10'000;
const Extended NagaokaLeastRatio = FromEncoding({0x3FF1, 0xD1B71758E219652C});  // 1e-4

Extended LengthFor(Extended diameter, Extended turns, Extended inductance, CoilModel model) {
  if (model == CoilModel::Simple) return SimpleLengthFor(diameter, turns, inductance);
  if (inductance < 0) return -NagaokaLengthFor(diameter, turns, -inductance);
  return NagaokaLengthFor(diameter, turns, inductance);
}

Coil CoilOf(const Answer& answer) {
  return {Checked(answer[Q::Diameter] / 1000), Checked(answer[Q::Length] / 1000), answer[Q::Turns]};
}

// The whole turns from 1 on either side of n > 0, both n when it is whole;
// none below 1.
std::optional<StandardValue> WholeTurns(Extended turns, bool above) {
  const Extended limit = std::int64_t{1} << 62;
  if (!(turns > 0 && turns < limit)) return std::nullopt;
  if (turns < 1) {
    if (!above) return std::nullopt;
    return StandardValue{"1", 1, std::nullopt};
  }
  std::int64_t whole = RoundToInt64(turns);
  if (above && Extended(whole) < turns) ++whole;
  if (!above && Extended(whole) > turns) --whole;
  return StandardValue{std::to_string(whole), whole, std::nullopt};
}

std::optional<StandardValue> FromSeries(const std::optional<SeriesValue>& value) {
  if (!value) return std::nullopt;
  return StandardValue{value->text, value->value, std::nullopt};
}

// clang-format off
constexpr DisplayUnit FrequencyDisplay[] = {
    {FrequencyUnits[1].text, FrequencyUnits[1].factor, true},
    {FrequencyUnits[2].text, FrequencyUnits[2].factor, true},
    {FrequencyUnits[3].text, FrequencyUnits[3].factor, true},
    {FrequencyUnits[4].text, FrequencyUnits[4].factor, true}};
constexpr DisplayUnit InductanceDisplay[] = {
    {InductanceUnits[5].text, InductanceUnits[5].factor, false},
    {InductanceUnits[4].text, InductanceUnits[4].factor, false},
    {InductanceUnits[3].text, InductanceUnits[3].factor, false},
    {InductanceUnits[2].text, InductanceUnits[2].factor, false},
    {InductanceUnits[1].text, InductanceUnits[1].factor, false}};
constexpr DisplayUnit CapacitanceDisplay[] = {
    {"F", 1, false}, {"mF", 1'000, false}, {"uF", 1'000'000, false},
    {"nF", 1'000'000'000, false}, {"pF", 1'000'000'000'000, false},
    {"fF", 1'000'000'000'000'000, false}};
constexpr DisplayUnit SelfCapacitanceDisplay[] = {
    {"pF", 1'000'000'000'000, false}, {"fF", 1'000'000'000'000'000, false}};
constexpr DisplayUnit LengthDisplay[] = {{"m", 1, false}, {"mm", 1'000, false}};
constexpr DisplayUnit NumberDisplay[] = {{"", 1, false}};
constexpr DisplayUnit TurnsDisplay[] = {{"Wnd", 1, false}};
constexpr DisplayUnit OhmDisplay[] = {
    {"MOhm", 1'000'000, true}, {"kOhm", 1'000, true}, {"Ohm", 1, true}, {"mOhm", 1'000, false}};
// clang-format on

// Reads the knowns in the window's order: the coil's turns, diameter and
// length first, then the others in the command's order. `rejected(i,
// position)` is told of each rejected text as it is read.
template <typename RejectedFunction>
std::optional<Answer> ReadEachKnown(const QuestionForm& form,
                                    std::span<const std::string_view> texts,
                                    const RejectedFunction& rejected) {
  fpu::Scope scope;
  const auto windowRank = [&](Q quantity) {
    return quantity == Q::Turns ? 0 : quantity == Q::Diameter ? 1 : quantity == Q::Length ? 2 : 3;
  };
  // Built in place: a copy of the values just stored would wait for them.
  std::optional<Answer> result(std::in_place);
  Answer& knowns = *result;
  bool usable = true;
  for (int rank = 0; rank <= 3; ++rank) {
    for (int i = 0; i < form.knownCount; ++i) {
      const Q quantity = form.knowns[i];
      if (windowRank(quantity) != rank) continue;
      const QuantityRead read = ReadQuantityValue(texts[i]);
      // A permittivity has no window field: a zero read is a value, which
      // the refusals explain, not an absence.
      const bool valueOfZero = quantity == Q::Permittivity && read.position == 0;
      if (read.value == 0 && !valueOfZero) rejected(i, read.position);
      const bool divided = quantity == Q::Diameter || quantity == Q::Length;
      usable = usable && (divided ? read.value / 1000 != 0 : read.value != 0 || valueOfZero);
      knowns.Set(quantity, read.value);
    }
  }
  if (!usable) result.reset();
  return result;
}

constexpr const char* OutsideMedhurstsTable =
    "Q: l/D oder p/d liegt au\u00dferhalb von Medhursts Tabelle (l/D bis 10, p/d von 1 bis 10)";

const Extended GreatestPermittivity = 10'000;
// The self-capacitance is known for l/D from 0.1 (both mountings) up to
// 50 (grounded, Medhurst's table).
const Extended LeastLengthOverDiameter = FromEncoding({0x3FFB, 0xCCCCCCCCCCCCCCCD});  // 0.1
const Extended GreatestGroundedLengthOverDiameter = 50;

// Why a coil wound from wire is refused, checking what the knowns hold.
std::optional<std::string> WireRefusalOf(const QuestionForm& form, const Answer& knowns,
                                         Mounting mounting) {
  const bool hasTurns = knowns.Has(Q::Turns), hasLength = knowns.Has(Q::Length);
  if (hasTurns && knowns[Q::Turns] < 1)
    return "N: weniger als eine Windung, f\u00fcr die die Modelle des Drahts nicht gelten";
  if (hasLength) {
    const Extended ratio = Checked(knowns[Q::Diameter] / knowns[Q::Length]);
    if (ratio < NagaokaLeastRatio || ratio > NagaokaGreatestRatio)
      return "D/l liegt au\u00dferhalb von 1e-4 bis 1e4, wo die Modelle des Drahts "
             "gepr\u00fcft sind";
  }
  if (knowns.Has(Q::Permittivity)) {
    const Extended permittivity = knowns[Q::Permittivity];
    if (permittivity < 1)
      return "er: kleiner als 1, die relative Permittivit\u00e4t eines Stoffs ist mindestens 1";
    if (permittivity > GreatestPermittivity)
      return "er: gr\u00f6\u00dfer als 10000, so hoch ist die Permittivit\u00e4t keines "
             "Spulenk\u00f6rpers";
    if (mounting == Mounting::Grounded && permittivity != 1)
      return "er: nur frei aufgebaut; geerdet gilt Medhursts gemessene Eigenkapazit\u00e4t, "
             "die vom K\u00f6rper nicht abh\u00e4ngt";
  }
  if (!(knowns[Q::WireDiameter] < knowns[Q::Diameter]))
    return "d: nicht d\u00fcnner als der Durchmesser D, so passt der Draht in keine Windung";
  if (!hasTurns || !hasLength) return std::nullopt;
  const Extended pitch = Checked(knowns[Q::Length] / knowns[Q::Turns]);
  if (knowns[Q::WireDiameter] > Checked(pitch + pitch * ReadingTolerance))
    return "d: dicker als die Steigung l/N, die Windungen \u00fcberlappen";
  if (!TakesMounting(form)) return std::nullopt;
  if (pitch >= Checked(Pi * knowns[Q::Diameter]))
    return "l: die Steigung l/N ist nicht kleiner als der Umfang \u03c0D";
  const Extended lengthOverDiameter = Checked(knowns[Q::Length] / knowns[Q::Diameter]);
  if (lengthOverDiameter < LeastLengthOverDiameter)
    return "l: l/D kleiner als 0,1, k\u00fcrzer als jede Spule, deren Eigenkapazit\u00e4t "
           "gemessen ist";
  if (mounting == Mounting::Grounded && lengthOverDiameter > GreatestGroundedLengthOverDiameter)
    return "l: l/D gr\u00f6\u00dfer als 50, l\u00e4nger als jede Spule in Medhursts Tabelle "
           "der Eigenkapazit\u00e4t";
  if (form.question == Question::Quality &&
      !MedhurstProximityFactor(lengthOverDiameter, Checked(pitch / knowns[Q::WireDiameter])))
    return OutsideMedhurstsTable;
  return std::nullopt;
}

// srf and Q of a coil wound from wire, as it is mounted.
void SolveWound(const QuestionForm& form, Mounting mounting, Answer& answer) {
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
  if (form.question != Question::Quality || answer[Q::Frequency] >= selfResonance) return;
  const std::optional<Extended> proximity =
      MedhurstProximityFactor(Checked(coil.length / coil.diameter),
                              Checked(Checked(coil.length / coil.turns) / coil.wire));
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

// A wound coil's inductance, noted in the answer with its model.
Extended WoundInductanceOf(const WoundCoil& coil, Answer& answer) {
  const WireInductance inductance = WoundCoilInductance(coil);
  answer.wireModel = inductance.model;
  return inductance.value;
}

}  // namespace

std::optional<Answer> ReadKnowns(const QuestionForm& form, std::span<const std::string_view> texts,
                                 const MessageFunction& showMessage) {
  return ReadEachKnown(form, texts,
                       [&](int, int position) { showMessage(RejectionMessage(position)); });
}

std::optional<Answer> ReadKnowns(const QuestionForm& form, std::span<const std::string_view> texts,
                                 Rejections& rejections) {
  rejections.count = 0;
  return ReadEachKnown(form, texts, [&](int known, int position) {
    rejections.list[rejections.count++] = {known, position};
  });
}

std::optional<std::string> RefusalOf(const QuestionForm& form, CoilModel model,
                                     const Answer& knowns, Mounting mounting) {
  fpu::Scope scope;
  for (int i = 0; i < form.knownCount; ++i) {
    if (knowns[form.knowns[i]] < 0)
      return std::string(SymbolOf(form.knowns[i])) +
             ": negativer Wert, nur positive Werte sind m\u00f6glich";
  }
  if (IsWound(form, model)) return WireRefusalOf(form, knowns, mounting);
  if (form.resonance || model == CoilModel::Simple) return std::nullopt;
  const Coil coil = CoilOf(knowns);
  if (form.question == Question::Length) {
    // The shapes of the range's ends, A·G giving the inductance.
    static const Extended leastShape = NagaokaShape(NagaokaLeastRatio);
    static const Extended greatestShape = NagaokaShape(NagaokaGreatestRatio);
    const Extended shape = Checked(knowns[Q::Inductance] / NagaokaUnit(coil.diameter, coil.turns));
    if (shape > greatestShape || shape < leastShape)
      return "L: keine Spule mit D/l von 1e-4 bis 1e4 gibt diese Induktivit\u00e4t, und "
             "au\u00dferhalb davon ist das Modell nagaoka nicht gepr\u00fcft";
    return std::nullopt;
  }
  const Extended ratio = Checked(coil.diameter / coil.length);
  if (ratio < NagaokaLeastRatio || ratio > NagaokaGreatestRatio)
    return "D/l liegt au\u00dferhalb von 1e-4 bis 1e4, wo das Modell nagaoka gepr\u00fcft ist";
  return std::nullopt;
}

Answer Solve(const QuestionForm& form, CoilModel model, const Answer& knowns,
             Mounting mounting) {
  fpu::Scope scope;
  Answer answer = knowns;
  std::apply([](auto&... values) { fpu::Begin(values...); }, answer.values);
  switch (form.question) {
    case Question::Frequency:
      answer.Set(Q::Frequency, ResonanceFrequency(answer[Q::Inductance], answer[Q::Capacitance]));
      break;
    case Question::Capacitance:
      answer.Set(Q::Capacitance,
                 ReciprocalOfResonance(answer[Q::Frequency], answer[Q::Inductance]));
      break;
    case Question::Inductance:
      answer.Set(Q::Inductance,
                 ReciprocalOfResonance(answer[Q::Frequency], answer[Q::Capacitance]));
      break;
    case Question::CoilInductance:
      answer.Set(Q::Inductance, model == CoilModel::Rosa
                                    ? WoundInductanceOf(WoundCoilOf(answer), answer)
                                    : CoilInductanceOf(CoilOf(answer), model));
      break;
    case Question::Turns: {
      if (model == CoilModel::Rosa) {
        if (const std::optional<Extended> turns =
                WireTurnsFor(answer[Q::Diameter], answer[Q::Length], answer[Q::WireDiameter],
                             answer[Q::Inductance])) {
          answer.Set(Q::Turns, *turns);
          WoundInductanceOf(WoundCoilOf(answer), answer);
        }
        break;
      }
      const Coil coil = CoilOf(answer);
      answer.Set(Q::Turns, TurnsFor(coil.diameter, coil.length, answer[Q::Inductance], model));
      break;
    }
    case Question::Length: {
      if (model == CoilModel::Rosa) {
        if (const std::optional<Extended> length =
                WireLengthFor(answer[Q::Diameter], answer[Q::Turns], answer[Q::WireDiameter],
                              answer[Q::Inductance])) {
          answer.Set(Q::Length, *length);
          WoundInductanceOf(WoundCoilOf(answer), answer);
        }
        break;
      }
      const Coil coil = CoilOf(answer);
      const Extended length = LengthFor(coil.diameter, coil.turns, answer[Q::Inductance], model);
      answer.Set(Q::Length, Checked(length * 1000));
      break;
    }
    case Question::SelfResonance:
    case Question::Quality: SolveWound(form, mounting, answer); break;
  }
  return answer;
}

namespace {

// No length gives the target: above the closest winding's inductance, or
// below the least, which is found again to be named.
std::string RefusalOfLength(const Answer& answer) {
  fpu::Scope scope;
  const Extended diameter = answer[Q::Diameter], turns = answer[Q::Turns];
  const Extended wire = answer[Q::WireDiameter];
  if (const std::optional<LengthRange> lengths = WireLengths(diameter, turns, wire)) {
    const LeastInductance least = LeastWireInductance(diameter, turns, wire, *lengths);
    if (answer[Q::Inductance] < least.inductance)
      return "L: kleiner als jede Spule aus N Windungen dieses Drahts auf D, die kleinste gibt " +
             Rescaled(Q::Inductance, least.inductance) + " bei l = " +
             Rescaled(Q::Length, least.length);
  }
  return "L: keine Spule aus diesem Draht mit l von N\u00b7d und D/1e4 bis 1e4\u00b7D "
         "gibt diese Induktivit\u00e4t";
}

}  // namespace

std::optional<std::string> RefusalOfSolved(const QuestionForm& form, const Answer& answer) {
  if (answer.Has(form.unknown)) return std::nullopt;
  switch (form.question) {
    case Question::Quality:
      if (answer[Q::Frequency] >= answer[Q::SelfResonance]) return "f: oberhalb der Eigenresonanz";
      return OutsideMedhurstsTable;
    case Question::Turns:
      return "L: keine Spule aus diesem Draht mit 1 bis l/d Windungen gibt diese "
             "Induktivit\u00e4t";
    case Question::Length: return RefusalOfLength(answer);
    case Question::Frequency:
    case Question::Capacitance:
    case Question::Inductance:
    case Question::CoilInductance:
    case Question::SelfResonance: break;
  }
  return std::nullopt;
}

void AddImpedanceAndReactance(Answer& answer) {
  fpu::Scope scope;
  const Extended inductance = answer[Q::Inductance];
  try {
    answer.Set(Q::Impedance, Checked(Sqrt(Checked(inductance / answer[Q::Capacitance]))));
  } catch (const FloatingPointFailure&) {
  }
  try {
    const Extended omega = Checked(answer[Q::Frequency] * TwoPi);
    answer.Set(Q::Reactance, Checked(omega * inductance));
  } catch (const FloatingPointFailure&) {
  }
}

StandardValues NearestStandardValues(const QuestionForm& form, CoilModel model,
                                     const Series& series, const Answer& answer) {
  fpu::Scope scope;
  StandardValues standard;
  const Extended solved = answer[form.unknown];
  if (form.question == Question::Turns) {
    standard.below = WholeTurns(solved, false);
    standard.above = WholeTurns(solved, true);
  } else if (form.question != Question::Frequency) {
    const SeriesNeighbours neighbours = NeighboursInSeries(series, solved);
    standard.below = FromSeries(neighbours.below);
    standard.above = FromSeries(neighbours.above);
  }
  const auto fillIn = [&](std::optional<StandardValue>& value) {
    if (!value) return;
    switch (form.question) {
      case Question::Capacitance:
        value->gives = ResonanceFrequency(answer[Q::Inductance], value->value);
        break;
      case Question::Inductance:
        value->gives = ResonanceFrequency(value->value, answer[Q::Capacitance]);
        break;
      case Question::Turns: {
        if (model == CoilModel::Rosa) {
          WoundCoil coil = WoundCoilOf(answer);
          coil.turns = value->value;
          value->gives = WoundCoilInductance(coil).value;
          break;
        }
        Coil coil = CoilOf(answer);
        coil.turns = value->value;
        value->gives = CoilInductanceOf(coil, model);
        break;
      }
      case Question::Length: {
        if (model == CoilModel::Rosa) {
          WoundCoil coil = WoundCoilOf(answer);
          coil.length = value->value;
          value->gives = WoundCoilInductance(coil).value;
          break;
        }
        Coil coil = CoilOf(answer);
        coil.length = Checked(value->value / 1000);
        value->gives = CoilInductanceOf(coil, model);
        break;
      }
      case Question::Frequency:
      case Question::CoilInductance:
      case Question::SelfResonance:
      case Question::Quality: break;
    }
  };
  fillIn(standard.below);
  fillIn(standard.above);
  return standard;
}

std::span<const DisplayUnit> DisplayUnits(Quantity quantity) {
  switch (quantity) {
    case Q::Frequency:
    case Q::SelfResonance: return FrequencyDisplay;
    case Q::Inductance:
    case Q::EffectiveInductance: return InductanceDisplay;
    case Q::Capacitance: return CapacitanceDisplay;
    case Q::SelfCapacitance: return SelfCapacitanceDisplay;
    case Q::Diameter:
    case Q::Length:
    case Q::WireDiameter: return LengthDisplay;
    case Q::Turns: return TurnsDisplay;
    case Q::Permittivity:
    case Q::Quality: return NumberDisplay;
    case Q::Impedance:
    case Q::Reactance:
    case Q::DcResistance:
    case Q::AcResistance: break;
  }
  return OhmDisplay;
}

const DisplayUnit* FindDisplayUnit(Quantity quantity, std::string_view name) {
  const std::span<const DisplayUnit> units = DisplayUnits(quantity);
  for (const DisplayUnit& unit : units)
    if (unit.text == name) return &unit;
  if (quantity == Q::Frequency) {
    for (std::size_t i = 1; i < FrequencyUnits.size(); ++i)
      if (FrequencyUnits[i].entry == name) return &units[i - 1];
  }
  // Either case, but milli stays milli and mega mega.
  const auto milliOrMega = [](char c) { return c == 'm' || c == 'M'; };
  for (const DisplayUnit& unit : units) {
    if (!EqualIgnoringAsciiCase(unit.text, name)) continue;
    if (milliOrMega(name[0]) && name[0] != unit.text[0]) continue;
    return &unit;
  }
  return nullptr;
}

std::string UnitTexts(Quantity quantity) {
  std::string texts;
  for (const DisplayUnit& unit : DisplayUnits(quantity)) {
    if (!texts.empty()) texts += ' ';
    texts += unit.text;
  }
  return texts;
}

std::string Rescaled(Quantity quantity, Extended value, const DisplayUnit* unit) {
  fpu::Scope scope;
  fpu::Begin(value);
  const std::span<const DisplayUnit> units = DisplayUnits(quantity);
  const auto rescale = [&](const DisplayUnit& in) {
    return in.divides ? value / in.factor : value * in.factor;
  };
  const bool chosen = !unit;
  if (chosen) {
    // Largest first, so no unit tried before the one chosen can overflow.
    unit = &units.back();
    const bool isNaN = value != value;
    const Extended magnitude = isNaN || value >= 0 ? value : -value;
    const Extended half = FromEncoding({0x3FFE, 0x8000000000000000});
    for (const DisplayUnit& candidate : units) {
      if (isNaN) break;
      // A quotient below 1/2 cannot round up to 1: skipped without dividing.
      if (candidate.divides && magnitude < candidate.factor * half) continue;
      if (const Extended rescaled = rescale(candidate); rescaled >= 1 || rescaled <= -1) {
        unit = &candidate;
        break;
      }
    }
  }
  std::string text = FormatFixed(Checked(rescale(*unit)), 3);
  // Rounded up to a thousand: the next larger unit shows it as 1.000.
  const std::string_view shown = text;
  if (chosen && unit != units.data() && (shown == "1000.000" || shown == "-1000.000")) {
    --unit;
    text = FormatFixed(Checked(rescale(*unit)), 3);
  }
  if (!unit->text.empty()) text.append(" ").append(unit->text);
  return text;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
