// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignChart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "core/field_text.h"
#include "core/shortest_decimal.h"
#include "ui/design/DesignForm.h"

namespace tavelin::design {
namespace {

using Q = Quantity;

// Width of the horizontal axis in powers of ten. The loops below also visit low + Decades itself,
// so that the right edge gets its tick and its sample.
constexpr int Decades = 3;
// Compared with last - first: the decade 10 to 100 spans 90 and is marked, 100 to 1000 spans 900
// and is not.
constexpr int MostWholeTurns = 200;

// Where a value lies on a log axis; the pixels need no more than a double,
// taken from the encoding (the top 53 bits of the significand suffice).
double Log10(Extended value) {
  const Encoding80 encoding = EncodingOf(value);
  const int exponent = encoding.signAndExponent & 0x7FFF;
  // A negative number, zero, an infinity or a NaN has no place on a log axis. All become NAN,
  // which callers must catch with isfinite.
  if ((encoding.signAndExponent & 0x8000) != 0 || exponent == 0x7FFF || encoding.significand == 0)
    return NAN;
  // Dropping 11 of the 64 bits leaves 53, which a double holds exactly. For the value 1 the shift
  // gives 2^52, the scaling 1.0, and with exponent 16383 the logarithm is 0. Keeping the exponent
  // apart lets values beyond a double's range work too.
  const double significand = static_cast<double>(encoding.significand >> 11) * 0x1p-52;
  // A denormal stores exponent 0 but is scaled like exponent 1, hence the max.
  return std::log10(significand) + (std::max(exponent, 1) - 16383) * std::log10(2.0);
}

// 1, 10 or 100 with the prefix letter of the decade's thousand.
std::string DecadeLabel(int exponent) {
  static constexpr std::string_view Prefixes[] = {"p", "n", "u", "m", "", "k", "M", "G", "T"};
  const int group = exponent >= 0 ? exponent / 3 : -((-exponent + 2) / 3);
  if (group < -4 || group > 4) return "1e" + std::to_string(exponent);
  const int digits = exponent - 3 * group;
  return std::string(digits == 0   ? "1"
                     : digits == 1 ? "10"
                                   : "100") +
         std::string(Prefixes[group + 4]);
}

// What tavelin-calc computes for the chart's forward question under a
// coil model, with `along` typed as a text and the other knowns as the
// state has them: the program's own row, so the answers are its.
class Forward {
 public:
  Forward(const DesignState& state, const ChartAxes& axes) : axes_(axes) {
    const QuestionForm& form = *FindQuestion(axes.forward);
    for (int i = 0; i < form.knownCount; ++i) {
      if (form.knowns[i] == axes.along) along_ = i;
      texts_[i] = FieldText(state.Text(form.knowns[i]), form.knowns[i]);
    }
  }

  // The value up and its text, or none where tavelin-calc gives none.
  struct Computed {
    Extended along, up;
    std::string text;
  };
  std::optional<Computed> At(CoilModel model, const std::string& text) const {
    const QuestionForm& form = *FindQuestion(axes_.forward, model);
    std::array<std::string_view, MaxKnowns> views;
    for (int i = 0; i < form.knownCount; ++i) views[i] = i == along_ ? text : texts_[i];
    RowResult row;
    ComputeRow(form, std::span(views.data(), form.knownCount), RowRequest{.tankReports = false},
               row);
    if (!row.solved) return std::nullopt;
    try {
      const Extended up = row.answer[axes_.up];
      return Computed{row.answer[axes_.along], up, Rescaled(axes_.up, up)};
    } catch (const FloatingPointFailure&) {
      return std::nullopt;
    }
  }

 private:
  ChartAxes axes_;
  std::array<std::string, MaxKnowns> texts_;
  int along_ = 0;
};

struct Sample {
  std::string at;
  double along, up;  // decimal logarithms
  std::string gives;
};

// Turns decimal logarithms into pixels. It keeps a reference to the chart and reads the edges at
// each call, so these must be set before the first point is plotted.
class Plotter {
 public:
  Plotter(Chart& chart, double alongLow, double upLow, double upHigh)
      : chart_(chart), alongLow_(alongLow), upLow_(upLow), upHigh_(upHigh) {}

  double X(double along) const {
    return chart_.left + (along - alongLow_) / Decades * (chart_.right - chart_.left);
  }
  double Y(double up) const {
    // Pixels count downwards, so the value is subtracted from the bottom. With top 28, bottom 356
    // and an axis from 5 to 6, 5.5 lands at 192. The two limits must differ.
    return chart_.bottom - (up - upLow_) / (upHigh_ - upLow_) * (chart_.bottom - chart_.top);
  }
  ChartPoint Point(const Sample& sample) const {
    return {X(sample.along), Y(sample.up), sample.at, sample.gives};
  }

 private:
  const Chart& chart_;
  double alongLow_, upLow_, upHigh_;
};

std::string AxisName(Quantity quantity) {
  const DesignField& field = FieldOf(quantity);
  return std::string(field.name) + " / " + std::string(field.unit);
}

}  // namespace

std::optional<Chart> DesignChart(const DesignState& state, int width, int height) {
  const QuestionForm& form = FormOf(state);
  // The wound coil's questions have no chart yet.
  if (!form.chart) return std::nullopt;
  const ChartAxes axes = *form.chart;
  // The solution: the known or solved value along, the target or solved
  // value up, as the design computes them.
  std::array<std::string, MaxKnowns> texts;
  std::array<std::string_view, MaxKnowns> views;
  for (int i = 0; i < form.knownCount; ++i) {
    texts[i] = FieldText(state.Text(form.knowns[i]), form.knowns[i]);
    views[i] = texts[i];
  }
  fpu::Scope scope;
  RowResult row;
  ComputeRow(form, std::span(views.data(), form.knownCount), RowRequest{.tankReports = false}, row);
  if (!row.solved) return std::nullopt;
  const Answer& solved = row.answer;
  const double center = Log10(solved[axes.along]);
  if (!std::isfinite(center)) return std::nullopt;
  const int low = static_cast<int>(std::floor(center)) - 1;

  // Each charted model's curve through the E12 values of three decades.
  std::vector<CoilModel> models = {state.model};
  if (UsesModel(form)) {
    models.clear();
    for (const ModelChoice& choice : ModelChoices())
      if (FindQuestion(form.command, choice.model)->chart) models.push_back(choice.model);
  }
  const Series& samples = *FindSeries("E12");
  std::vector<std::vector<Sample>> curves;
  double upLowest = INFINITY, upHighest = -INFINITY;
  const Forward forward(state, axes);
  const auto computeSample = [&](CoilModel model, const std::string& at) -> std::optional<Sample> {
    const std::optional<Forward::Computed> computed = forward.At(model, at);
    if (!computed) return std::nullopt;
    const double along = Log10(computed->along), up = Log10(computed->up);
    if (!std::isfinite(along) || !std::isfinite(up)) return std::nullopt;
    upLowest = std::min(upLowest, up);
    upHighest = std::max(upHighest, up);
    return Sample{at, along, up, computed->text};
  };
  // The state's model's samples by their text: the values of E3, E6 and E12
  // are points of its curve already.
  std::map<std::string, std::optional<Sample>, std::less<>> ofStateModel;
  const auto sampleAt = [&](CoilModel model, const std::string& at) -> std::optional<Sample> {
    if (model != state.model) return computeSample(model, at);
    const auto known = ofStateModel.find(at);
    if (known != ofStateModel.end()) return known->second;
    return ofStateModel.emplace(at, computeSample(model, at)).first->second;
  };
  for (const CoilModel model : models) {
    std::vector<Sample>& curve = curves.emplace_back();
    for (int decade = low; decade <= low + Decades; ++decade) {
      for (int index = 0; index < static_cast<int>(samples.mantissas.size()); ++index) {
        if (decade == low + Decades && index > 0) break;
        const std::optional<SeriesValue> value = SeriesValueAt(samples, {decade, index});
        if (!value) continue;
        if (const std::optional<Sample> sample = sampleAt(model, value->text))
          curve.push_back(*sample);
      }
    }
  }
  if (!std::isfinite(upLowest)) return std::nullopt;

  // The standard values along: the series', or for the turns whole ones.
  std::vector<std::string> standard;
  if (axes.along == Q::Turns && state.series) {
    // Those of the solution's decade, as long as they are not too many to mark.
    const double first = std::ceil(std::pow(10.0, low + 1)), last = std::pow(10.0, low + 2);
    if (last - first <= MostWholeTurns)
      for (double turns = std::max(first, 1.0); turns <= last; ++turns)
        standard.push_back(std::to_string(static_cast<long>(turns)));
  } else if (state.series) {
    // A dense series only in the solution's decade, where its neighbours are.
    const bool dense = state.series->mantissas.size() > 24;
    for (int decade = dense ? low + 1 : low; decade <= (dense ? low + 2 : low + Decades); ++decade)
      for (int index = 0; index < static_cast<int>(state.series->mantissas.size()); ++index) {
        if (decade == (dense ? low + 2 : low + Decades) && index > 0) break;
        if (const std::optional<SeriesValue> value = SeriesValueAt(*state.series, {decade, index}))
          standard.push_back(value->text);
      }
  }
  std::vector<Sample> standardSamples;
  for (const std::string& at : standard)
    if (const std::optional<Sample> sample = sampleAt(state.model, at))
      standardSamples.push_back(*sample);

  Chart chart;
  chart.width = width;
  chart.height = height;
  chart.left = 72;
  chart.top = 28;  // room above for the vertical axis' name
  chart.right = width - 16;
  chart.bottom = height - 44;
  const double solutionUp = Log10(solved[axes.up]);
  if (std::isfinite(solutionUp)) {
    upLowest = std::min(upLowest, solutionUp);
    upHighest = std::max(upHighest, solutionUp);
  }
  const int upLow = static_cast<int>(std::floor(upLowest));
  const int upHigh = std::max(static_cast<int>(std::ceil(upHighest)), upLow + 1);
  const Plotter plot(chart, low, upLow, upHigh);

  chart.horizontal.name = AxisName(axes.along);
  for (int decade = low; decade <= low + Decades; ++decade)
    chart.horizontal.ticks.push_back({plot.X(decade), DecadeLabel(decade)});
  chart.vertical.name = AxisName(axes.up);
  for (int decade = upLow; decade <= upHigh; ++decade)
    chart.vertical.ticks.push_back({plot.Y(decade), DecadeLabel(decade)});
  for (std::size_t i = 0; i < curves.size(); ++i) {
    ChartCurve& curve = chart.curves.emplace_back();
    if (curves.size() > 1) curve.name = ModelChoices()[i].caption;
    for (const Sample& sample : curves[i]) curve.points.push_back(plot.Point(sample));
  }
  for (const Sample& sample : standardSamples) chart.standard.push_back(plot.Point(sample));
  if (std::isfinite(solutionUp)) {
    try {
      chart.solution =
          ChartPoint{plot.X(center), plot.Y(solutionUp), ShortestDecimal(solved[axes.along]),
                     Rescaled(axes.up, solved[axes.up])};
    } catch (const FloatingPointFailure&) {
      // Beyond the range of its units: drawn, but without a text.
      chart.solution =
          ChartPoint{plot.X(center), plot.Y(solutionUp), ShortestDecimal(solved[axes.along]), ""};
    }
  }
  return chart;
}

}  // namespace tavelin::design
