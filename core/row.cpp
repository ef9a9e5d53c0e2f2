// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/row.h"

#include <cstdint>
#include <tuple>

#include "core/calculators.h"
#include "core/elementary.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;
using Q = Quantity;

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
      const bool divided = InfoOf(quantity).readInMillimetres;
      usable = usable && (divided ? read.value / 1000 != 0 : read.value != 0 || valueOfZero);
      knowns.Set(quantity, read.value);
    }
  }
  if (!usable) result.reset();
  return result;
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

// Whether a value is a normal number (neither zero, denormal, infinite nor
// NaN), tested quietly.
bool IsNormal(Extended value) {
  constexpr Extended SmallestNormal = FromEncoding({0x0001, 0x8000000000000000});
  if (value != value) return false;
  const Extended magnitude = value < 0 ? -value : value;
  return magnitude >= SmallestNormal && magnitude != Infinity;
}

// Sets `result` to the first of `ways` to give a normal number, else to the
// first one's result; false where that fails too. A failure clears the
// flags as it is thrown, so each way starts clean.
template <typename First, typename... Others>
bool FirstNormal(Extended& result, const First& first, const Others&... others) {
  bool firstGave = false;
  try {
    result = Checked(first());
    if (IsNormal(result)) return true;
    firstGave = true;
  } catch (const FloatingPointFailure&) {
  }
  const Extended firstResult = result;
  const auto tried = [&](const auto& way) {
    try {
      result = Checked(way());
      return IsNormal(result);
    } catch (const FloatingPointFailure&) {
      return false;
    }
  };
  if ((tried(others) || ...)) return true;
  result = firstResult;
  return firstGave;
}

std::optional<StandardValue> FromSeries(const std::optional<SeriesValue>& value) {
  if (!value) return std::nullopt;
  return StandardValue{value->text, value->value, std::nullopt};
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
    rejections.list[rejections.count++] = {known, position, form.knowns[known]};
  });
}

std::optional<Refusal> RefusalOf(const QuestionForm& form, const Answer& knowns,
                                 Mounting mounting) {
  fpu::Scope scope;
  for (int i = 0; i < form.knownCount; ++i) {
    const Quantity quantity = form.knowns[i];
    const std::string name(SymbolOf(quantity));
    if (knowns[quantity] < 0)
      return Refusal{quantity, name + ": negativer Wert, nur positive Werte sind m\u00f6glich"};
    // The reader takes exponents from 5120 on as infinity.
    if (knowns[quantity] == Infinity)
      return Refusal{quantity, name + ": unendlich, nur endliche Werte sind m\u00f6glich"};
  }
  if (!form.refuse) return std::nullopt;
  return form.refuse(form, knowns, mounting);
}

Answer Solve(const QuestionForm& form, const Answer& knowns, Mounting mounting) {
  fpu::Scope scope;
  Answer answer = knowns;
  std::apply([](auto&... values) { fpu::Begin(values...); }, answer.values);
  form.solve(form, answer, mounting);
  return answer;
}

std::optional<Refusal> RefusalOfSolved(const QuestionForm& form, const Answer& answer) {
  if (answer.Has(form.unknown) || !form.refuseSolved) return std::nullopt;
  return form.refuseSolved(form, answer);
}

void AddImpedanceAndReactance(Answer& answer) {
  fpu::Scope scope;
  const Extended inductance = answer[Q::Inductance], capacitance = answer[Q::Capacitance];
  const Extended frequency = answer[Q::Frequency];
  // √(L / C) and f·2π·L as the window would compute them, or where a step
  // leaves the range or falls below the normal numbers, in an order whose
  // steps stay in it, so that each fails only where its value does.
  Extended impedance, reactance;
  if (FirstNormal(
          impedance, [&] { return Sqrt(Checked(inductance / capacitance)); },
          [&] { return Checked(Sqrt(inductance) / Sqrt(capacitance)); }))
    answer.Set(Q::Impedance, impedance);
  if (FirstNormal(
          reactance, [&] { return Checked(Checked(frequency * TwoPi) * inductance); },
          [&] { return Checked(Checked(frequency * inductance) * TwoPi); },
          [&] { return Checked(frequency * Checked(inductance * TwoPi)); }))
    answer.Set(Q::Reactance, reactance);
}

StandardValues NearestStandardValues(const QuestionForm& form, const Series& series,
                                     const Answer& answer) {
  fpu::Scope scope;
  StandardValues standard;
  const Extended solved = answer[form.unknown];
  if (form.standard == StandardKind::WholeTurns) {
    standard.below = WholeTurns(solved, false);
    standard.above = WholeTurns(solved, true);
  } else if (form.standard == StandardKind::Series) {
    const SeriesNeighbours neighbours = NeighboursInSeries(series, solved);
    standard.below = FromSeries(neighbours.below);
    standard.above = FromSeries(neighbours.above);
  }
  if (form.gives) {
    for (std::optional<StandardValue>* side : {&standard.below, &standard.above})
      if (*side) (*side)->gives = form.gives(form, answer, (*side)->value);
  }
  return standard;
}

std::string RowResult::Message() const {
  std::string message;
  AppendMessage(message);
  return message;
}

void RowResult::AppendMessage(std::string& out) const {
  if (failure) {
    out.append(FloatingPointFailure(*failure).what()).append(".");
  } else if (refusal) {
    out.append(refusal->text);
  } else if (rejections.count > 0) {
    out.append(SymbolOf(rejections.list[0].quantity)).append(": ");
    AppendRejectionMessage(rejections.list[0].position, out);
  } else {
    out.append("Error");
  }
}

void ComputeRow(const QuestionForm& form, std::span<const std::string_view> texts,
                const RowRequest& request, RowResult& result) {
  result.refusal.reset();
  result.failure.reset();
  result.solved = false;
  result.standard.reset();
  try {
    const std::optional<Answer> knowns = ReadKnowns(form, texts, result.rejections);
    if (!knowns) return;
    result.refusal = RefusalOf(form, *knowns, request.mounting);
    if (result.refusal) return;
    // Solved where it stays, not copied: a copy would wait for the values
    // just stored.
    fpu::Scope scope;
    result.answer = *knowns;
    std::apply([](auto&... values) { fpu::Begin(values...); }, result.answer.values);
    form.solve(form, result.answer, request.mounting);
    result.refusal = RefusalOfSolved(form, result.answer);
    if (result.refusal) return;
    // Knowns above zero give a result above zero: a zero is one that fell
    // below the range.
    if (result.answer.Has(form.unknown) && result.answer[form.unknown] == 0) {
      result.refusal = Refusal{form.unknown, std::string(SymbolOf(form.unknown)) +
                                                 ": kleiner als jede Zahl des Zahlenbereichs "
                                                 "(unter 3,6e-4951)"};
      return;
    }
    if (form.tank && request.tankReports) AddImpedanceAndReactance(result.answer);
    if (request.series && form.standard != StandardKind::None)
      result.standard = NearestStandardValues(form, *request.series, result.answer);
    result.solved = true;
  } catch (const FloatingPointFailure& failure) {
    result.failure = failure.kind();
  }
}

}  // namespace tavelin::inline TAVELIN_BACKEND
