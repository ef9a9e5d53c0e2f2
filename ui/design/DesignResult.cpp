// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignResult.h"

#include <array>
#include <span>
#include <string_view>

#include "core/decimal.h"
#include "core/field_text.h"
#include "core/shortest_decimal.h"
#include "ui/design/DesignForm.h"

namespace tavelin::design {
namespace {

// The tolerances in tenths of a percent, to compare exactly.
struct Tolerance {
  std::string_view text;
  int tenths;
};
std::optional<Tolerance> ToleranceOf(const Series& series) {
  const std::optional<std::string_view> text = SeriesTolerance(series);
  if (!text) return std::nullopt;
  int tenths = 0;
  bool fraction = false;
  for (const char c : *text) {
    if (c == '.') {
      fraction = true;
      continue;
    }
    tenths = tenths * 10 + (c - '0');
  }
  return Tolerance{*text, fraction ? tenths : tenths * 10};
}

// (gives - target) / target in percent, with its sign and two decimals.
std::string Deviation(Extended gives, Extended target, Extended& percent) {
  percent = (gives - target) / target * 100;
  std::string text = FormatFixed(percent, 2);
  if (text.front() == ' ')
    text.front() = '+';  // the exponent form's place of the sign
  else if (text.front() != '-' && text.front() != '+')
    text.insert(0, 1, '+');
  return text + " %";
}

Neighbour NeighbourOf(const QuestionForm& form, const Series& series, const StandardValue& side,
                      const Answer& answer) {
  Neighbour neighbour;
  neighbour.text = side.text;
  const std::optional<Quantity> gives = form.standardGives;
  if (!gives || !side.gives) return neighbour;
  neighbour.gives = Rescaled(*gives, *side.gives);
  Extended percent;
  neighbour.deviation = Deviation(*side.gives, answer[*gives], percent);
  if (const std::optional<Tolerance> tolerance = ToleranceOf(series)) {
    const Extended limit = Extended(tolerance->tenths) / 10;
    const bool within = (percent < 0 ? -percent : percent) <= limit;
    neighbour.verdict = std::string(within ? "innerhalb" : "au\u00dferhalb") +
                        " der Toleranz von \u00b1" + std::string(tolerance->text) + " %";
  }
  return neighbour;
}

// Z0 or X, where it was computed and can be shown.
std::string ShownIfPresent(const Answer& answer, Quantity quantity) {
  if (!answer.Has(quantity)) return {};
  try {
    return Rescaled(quantity, answer[quantity]);
  } catch (const FloatingPointFailure&) {
    return {};
  }
}

}  // namespace

DesignResult ComputeDesign(const DesignState& state) {
  const QuestionForm& form = FormOf(state);
  DesignResult result;
  std::array<std::string, MaxKnowns> texts;
  std::array<std::string_view, MaxKnowns> views;
  for (int i = 0; i < form.knownCount; ++i) {
    const std::string& typed = state.Text(form.knowns[i]);
    const bool optional = i >= form.knownCount - form.optionalCount;
    if (typed.empty() && !optional) result.missing.push_back(form.knowns[i]);
    if (typed.find("..") != std::string::npos) result.sweep = true;
    texts[i] = typed.empty() && optional ? "1" : FieldText(typed, form.knowns[i]);
    views[i] = texts[i];
  }
  if (!result.missing.empty() || result.sweep) return result;

  fpu::Scope scope;
  RowResult row;
  const RowRequest request{state.mounting, TakesSeries(form) ? state.series : nullptr};
  ComputeRow(form, std::span(views.data(), form.knownCount), request, row);
  for (int i = 0; i < row.rejections.count; ++i)
    result.rejected.push_back({form.knowns[row.rejections.list[i].known],
                               RejectionMessage(row.rejections.list[i].position)});
  if (!row.solved) {
    result.failure = row.Message();
    return result;
  }
  const Answer& answer = row.answer;
  try {
    const Extended unknown = answer[form.unknown];
    const DisplayUnit* unit =
        state.unit.empty() ? nullptr : FindDisplayUnit(form.unknown, state.unit);
    result.rescaled = Rescaled(form.unknown, unknown, unit);
    result.raw = FormatFixed(unknown, 12);
    result.lossless = ShortestDecimal(unknown);
    if (row.standard) {
      result.hasSeries = true;
      if (row.standard->below)
        result.below = NeighbourOf(form, *state.series, *row.standard->below, answer);
      if (row.standard->above)
        result.above = NeighbourOf(form, *state.series, *row.standard->above, answer);
    }
    if (form.tank) {
      result.impedance = ShownIfPresent(answer, Quantity::Impedance);
      result.reactance = ShownIfPresent(answer, Quantity::Reactance);
    }
    for (int i = 0; i < form.reportCount; ++i)
      result.reports.push_back({ReportCaption(form.reports[i]),
                                ShownIfPresent(answer, form.reports[i]), form.reports[i]});
    if (answer.wireModel)
      result.reports.push_back(
          {"Modell der Induktivit\u00e4t", std::string(WireModelCaption(*answer.wireModel)), {}});
    if (answer.mounting)
      result.reports.push_back({"Aufbau", std::string(ChoiceOf(*answer.mounting).caption), {}});
    result.solved = true;
  } catch (const FloatingPointFailure& failure) {
    DesignResult failed;
    failed.rejected = std::move(result.rejected);
    // The window's error box adds the "." its message lacks.
    failed.failure = std::string(failure.what()) + ".";
    return failed;
  }
  return result;
}

}  // namespace tavelin::design
