// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design.h"

#include <cstdint>
#include <tuple>

#include "core/ascii.h"
#include "core/calculators.h"
#include "core/decimal.h"
#include "core/nagaoka.h"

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

// Nagaoka's current sheet against the simple coil: NagaokaScale · K(D'/l').
Extended NagaokaFactor(Extended diameter, Extended length) {
  const Extended ratio = Checked(diameter / length);
  return Checked(NagaokaScale * NagaokaCoefficient(ratio));
}

// The window's coil, then Nagaoka's factor.
Extended CoilInductanceOf(const Coil& coil, CoilModel model) {
  const Extended simple = CoilInductance(coil.diameter, coil.length, coil.turns);
  if (model == CoilModel::Simple) return simple;
  return Checked(simple * NagaokaFactor(coil.diameter, coil.length));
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

// The l' > 0 whose Nagaoka coil comes nearest `target` > 0. Its inductance
// falls as the coil grows longer: bracketed from the simple coil's length
// (too long, as K < 1), then bisected, geometrically while the bracket
// spans more than a factor of 2, then arithmetically down to neighbouring
// values.
Extended NagaokaLengthFor(Extended diameter, Extended turns, Extended target) {
  const auto inductanceAt = [&](Extended length) {
    return CoilInductanceOf({diameter, length, turns}, CoilModel::Nagaoka);
  };
  const Extended start = SimpleLengthFor(diameter, turns, Checked(target / NagaokaScale));
  Extended longer = start, shorter = start;
  for (int doubling = 0; inductanceAt(longer) >= target; ++doubling) {
    if (doubling == 64) throw FloatingPointFailure(FloatingPointFailureKind::Overflow);
    longer = Checked(longer * 2);
  }
  // Short coils gain inductance only with the logarithm of D/l: big steps.
  const Extended shorteningStep = FromEncoding({0x3FFF + 64, 0x8000000000000000});
  while (inductanceAt(shorter) < target) shorter = Checked(shorter / shorteningStep);

  for (;;) {
    const Extended middle = longer > shorter * 2 ? Checked(Sqrt(shorter) * Sqrt(longer))
                                                 : Checked((shorter + longer) / 2);
    if (!(shorter < middle && middle < longer)) break;
    if (inductanceAt(middle) >= target)
      shorter = middle;
    else
      longer = middle;
  }
  const Extended above = Checked(inductanceAt(shorter) - target);
  const Extended below = Checked(target - inductanceAt(longer));
  return above <= below ? shorter : longer;
}

Extended LengthFor(Extended diameter, Extended turns, Extended inductance, CoilModel model) {
  if (model == CoilModel::Simple) return SimpleLengthFor(diameter, turns, inductance);
  if (inductance < 0) return -NagaokaLengthFor(diameter, turns, -inductance);
  return NagaokaLengthFor(diameter, turns, inductance);
}

Coil CoilOf(const Answer& answer) {
  return {Checked(answer[Q::Diameter] / 1000), Checked(answer[Q::Length] / 1000), answer[Q::Turns]};
}

// The whole turns on either side of n >= 1, both n when it is whole.
std::optional<StandardValue> WholeTurns(Extended turns, bool above) {
  const Extended limit = std::int64_t{1} << 62;
  if (!(turns >= 1 && turns < limit)) return std::nullopt;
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
    {"nF", 1'000'000'000, false}, {"pF", 1'000'000'000'000, false}};
constexpr DisplayUnit LengthDisplay[] = {{"m", 1, false}, {"mm", 1'000, false}};
constexpr DisplayUnit TurnsDisplay[] = {{"Wnd", 1, false}};
constexpr DisplayUnit OhmDisplay[] = {
    {"MOhm", 1'000'000, true}, {"kOhm", 1'000, true}, {"Ohm", 1, true}, {"mOhm", 1'000, false}};
// clang-format on

}  // namespace

std::optional<Answer> ReadKnowns(const QuestionForm& form, std::span<const std::string_view> texts,
                                 const MessageFunction& showMessage) {
  fpu::Scope scope;
  const auto windowRank = [&](Q quantity) {
    return quantity == Q::Turns ? 0 : quantity == Q::Diameter ? 1 : quantity == Q::Length ? 2 : 3;
  };
  Answer knowns;
  bool usable = true;
  for (int rank = 0; rank <= 3; ++rank) {
    for (int i = 0; i < form.knownCount; ++i) {
      const Q quantity = form.knowns[i];
      if (windowRank(quantity) != rank) continue;
      const Extended value = ReadQuantity(texts[i], showMessage);
      const bool divided = quantity == Q::Diameter || quantity == Q::Length;
      usable = usable && (divided ? value / 1000 != 0 : value != 0);
      knowns.Set(quantity, value);
    }
  }
  if (!usable) return std::nullopt;
  return knowns;
}

Answer Solve(const QuestionForm& form, CoilModel model, const Answer& knowns) {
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
      answer.Set(Q::Inductance, CoilInductanceOf(CoilOf(answer), model));
      break;
    case Question::Turns: {
      const Coil coil = CoilOf(answer);
      answer.Set(Q::Turns, TurnsFor(coil.diameter, coil.length, answer[Q::Inductance], model));
      break;
    }
    case Question::Length: {
      const Coil coil = CoilOf(answer);
      const Extended length = LengthFor(coil.diameter, coil.turns, answer[Q::Inductance], model);
      answer.Set(Q::Length, Checked(length * 1000));
      break;
    }
  }
  return answer;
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
        Coil coil = CoilOf(answer);
        coil.turns = value->value;
        value->gives = CoilInductanceOf(coil, model);
        break;
      }
      case Question::Length: {
        Coil coil = CoilOf(answer);
        coil.length = Checked(value->value / 1000);
        value->gives = CoilInductanceOf(coil, model);
        break;
      }
      case Question::Frequency:
      case Question::CoilInductance: break;
    }
  };
  fillIn(standard.below);
  fillIn(standard.above);
  return standard;
}

std::span<const DisplayUnit> DisplayUnits(Quantity quantity) {
  switch (quantity) {
    case Q::Frequency: return FrequencyDisplay;
    case Q::Inductance: return InductanceDisplay;
    case Q::Capacitance: return CapacitanceDisplay;
    case Q::Diameter:
    case Q::Length: return LengthDisplay;
    case Q::Turns: return TurnsDisplay;
    case Q::Impedance:
    case Q::Reactance: break;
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
  const DisplayUnit* found = nullptr;
  for (const DisplayUnit& unit : units) {
    if (!EqualIgnoringAsciiCase(unit.text, name)) continue;
    if (found) return nullptr;
    found = &unit;
  }
  return found;
}

std::string Rescaled(Quantity quantity, Extended value, const DisplayUnit* unit) {
  fpu::Scope scope;
  fpu::Begin(value);
  const std::span<const DisplayUnit> units = DisplayUnits(quantity);
  const auto rescale = [&](const DisplayUnit& in) {
    return in.divides ? value / in.factor : value * in.factor;
  };
  if (!unit) {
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
  text += ' ';
  text += unit->text;
  return text;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
