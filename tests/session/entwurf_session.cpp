// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/session/entwurf_session.h"

#include <cstdlib>
#include <random>

#include "core/display_units.h"
#include "core/series.h"
#include "ui/design/DesignForm.h"
#include "ui/design/DesignLink.h"
#include "ui/design/DesignResult.h"

namespace tavelin::session {
namespace {

using design::DesignField;

// std::mt19937 is the same generator everywhere; the bounding is done here.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  int Below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(bound)); }
  template <typename List>
  const auto& Pick(const List& list) {
    return list[static_cast<std::size_t>(Below(static_cast<int>(std::size(list))))];
  }

 private:
  std::mt19937 engine_;
};

// Mostly values a designer types for a field's unit, so that most steps
// solve; now and then one the form refuses, a range, or nothing.
std::string MakeText(Random& random, const DesignField& field) {
  static const char* const frequencies[] = {"7,1M", "1M", "10M", "100k", "455k", "1G"};
  static const char* const inductances[] = {"1u", "10u", "4u7", "277n", "1n", "100m"};
  static const char* const capacitances[] = {"100p", "1n", "47p", "2,2n", "10u"};
  static const char* const lengths[] = {"10m", "20m", "12m", "1,8m", "5m", "0,5m", "100m"};
  static const char* const numbers[] = {"1", "2,25", "5", "10", "30,5", "100"};
  static const char* const odd[] = {"",     "-1", "0",          "abc",   "1e5000",
                                    "4u7x", " ",  "1n..10n@E6", "1..10", "1M..10M@E12"};
  if (random.Below(6) == 0) return random.Pick(odd);
  if (field.unit == "Hz") return random.Pick(frequencies);
  if (field.unit == "H") return random.Pick(inductances);
  if (field.unit == "F") return random.Pick(capacitances);
  if (field.unit == "m") return random.Pick(lengths);
  return random.Pick(numbers);
}

constexpr const char* Kinds[] = {"choose", "type", "pick", "cursor"};

std::string Row(const std::vector<std::string>& cells) {
  std::string row;
  for (const std::string& cell : cells) row += (row.empty() ? "" : "|") + cell;
  return row;
}

}  // namespace

std::uint32_t EntwurfSeedFromEnvironment() {
  const char* seed = std::getenv("TAVELIN_SESSION_SEED");
  return seed != nullptr ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 20270101;
}

int EntwurfStepsFromEnvironment() {
  const char* steps = std::getenv("TAVELIN_ENTWURF_STEPS");
  const int count = steps != nullptr ? std::atoi(steps) : 0;
  return count > 0 ? count : 300;
}

std::vector<EntwurfStep> MakeEntwurfSession(std::uint32_t seed, int count) {
  using Kind = EntwurfStep::Kind;
  static const char* const keys[] = {"ArrowRight", "ArrowRight", "ArrowLeft", "ArrowUp",
                                     "ArrowDown",  "Home",       "End"};
  Random random(seed);
  // The form's question and model as the steps leave them, which decide
  // the controls it shows.
  design::DesignState state;
  std::vector<EntwurfStep> steps;
  while (static_cast<int>(steps.size()) < count) {
    const QuestionForm& form = design::FormOf(state);
    const int action = random.Below(100);
    if (action < 12) {
      state.form = random.Pick(design::DesignQuestions());
      steps.push_back({Kind::Choose, "question-" + std::string(state.form->command), {}});
    } else if (action < 18 && design::UsesModel(*state.form)) {
      const ModelChoice& choice = random.Pick(ModelChoices());
      state.model = choice.model;
      steps.push_back({Kind::Choose, "model-" + std::string(choice.name), {}});
    } else if (action < 21 && design::UsesMounting(form)) {
      steps.push_back(
          {Kind::Choose, "mount-" + std::string(random.Pick(MountingChoices()).name), {}});
    } else if (action < 28 && design::TakesSeries(form)) {
      steps.push_back(
          {Kind::Pick, "series", {}, random.Below(static_cast<int>(AllSeries().size()) + 1)});
    } else if (action < 32) {
      int units = 1;
      for (const DisplayUnit& unit : DisplayUnits(form.unknown)) units += unit.text.empty() ? 0 : 1;
      if (units > 1) steps.push_back({Kind::Pick, "unit", {}, random.Below(units)});
    } else if (action < 42) {
      steps.push_back({Kind::MoveCursor, "chart", random.Pick(keys)});
    } else {
      const DesignField& field = design::FieldOf(form.knowns[random.Below(form.knownCount)]);
      steps.push_back({Kind::Type, "known-" + std::string(field.name), MakeText(random, field)});
    }
  }
  return steps;
}

std::string StepLine(const EntwurfStep& step) {
  return std::string(Kinds[static_cast<int>(step.kind)]) + '\t' + step.control + '\t' +
         std::to_string(step.index) + '\t' + step.text;
}

void RecordEntwurf(std::string& transcript, int number, const EntwurfStep& step,
                   EntwurfReader& form) {
  transcript += "step " + std::to_string(number) + ": " + Kinds[static_cast<int>(step.kind)] + " " +
                step.control;
  if (step.kind == EntwurfStep::Kind::Pick) transcript += " " + std::to_string(step.index);
  if (!step.text.empty() || step.kind == EntwurfStep::Kind::Type)
    transcript += " \"" + step.text + "\"";
  transcript += '\n';
  const auto line = [&](const std::string& name, const std::string& text) {
    transcript += "  " + name + ": " + text + '\n';
  };
  const auto checked = [&](const std::string& group, const auto& names) {
    if (group != "question" && !form.Shown(group)) return;
    for (const auto& name : names)
      if (form.Checked(group + "-" + std::string(name))) line(group, std::string(name));
  };
  std::vector<std::string_view> commands;
  for (const QuestionForm* question : design::DesignQuestions())
    commands.push_back(question->command);
  std::vector<std::string_view> models, mountings;
  for (const ModelChoice& choice : ModelChoices()) models.push_back(choice.name);
  for (const MountingChoice& choice : MountingChoices()) mountings.push_back(choice.name);
  checked("question", commands);
  checked("model", models);
  checked("mount", mountings);
  for (const std::string selector : {"series", "unit"})
    if (form.Shown(selector)) line(selector, std::to_string(form.Selected(selector)));

  // A field shown empty is seen; any other empty text is not.
  for (const DesignField& field : design::DesignFields()) {
    const std::string name = "known-" + std::string(field.name);
    if (form.Shown(name)) line(name, form.Text(name));
  }
  std::vector<std::string> texts;
  for (const char* name : {"status", "rescaled", "raw", "lossless", "impedance", "reactance"})
    texts.emplace_back(name);
  for (int i = 0; i < design::MostReports; ++i) {
    texts.push_back("report-caption-" + std::to_string(i));
    texts.push_back("report-" + std::to_string(i));
  }
  for (const DesignField& field : design::DesignFields())
    texts.push_back("rejection-" + std::string(field.name));
  texts.emplace_back("chart-cursor");
  for (const std::string& name : texts)
    if (form.Shown(name))
      if (const std::string text = form.Text(name); !text.empty()) line(name, text);

  if (form.Shown("neighbours")) {
    std::string rows;
    for (const auto& row : form.Rows("neighbours")) rows += (rows.empty() ? "" : " / ") + Row(row);
    line("neighbours", rows);
  }
  if (form.Shown("chart-values")) {
    const auto rows = form.Rows("chart-values");
    line("chart-values",
         std::to_string(rows.size()) + " points" +
             (rows.empty() ? "" : ", " + Row(rows.front()) + " to " + Row(rows.back())));
  }
  // The page shows a sweep a page of rows at a time: its first row is what
  // every front end shows.
  if (form.Shown("sweep-table")) {
    const auto rows = form.Rows("sweep-table");
    line("sweep", rows.empty() ? "no rows" : Row(rows.front()));
  }
}

std::string RunEntwurfSession(const std::function<void(const EntwurfStep&)>& perform,
                              EntwurfReader& form) {
  std::string transcript;
  const std::vector<EntwurfStep> steps =
      MakeEntwurfSession(EntwurfSeedFromEnvironment(), EntwurfStepsFromEnvironment());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    perform(steps[i]);
    RecordEntwurf(transcript, static_cast<int>(i), steps[i], form);
  }
  return transcript;
}

}  // namespace tavelin::session
