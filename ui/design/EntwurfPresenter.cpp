// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/EntwurfPresenter.h"

#include <algorithm>
#include <array>

#include "ui/design/DesignForm.h"
#include "ui/design/DesignView.h"

namespace tavelin::design {
namespace {

std::string Named(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + std::string(name);
}

// The value rows of a solved result, by control.
struct ValueRow {
  std::string_view control;
  const std::string DesignResult::*text;
};
constexpr std::array<ValueRow, 5> ValueRows = {{
    {"rescaled", &DesignResult::rescaled},
    {"raw", &DesignResult::raw},
    {"lossless", &DesignResult::lossless},
    {"impedance", &DesignResult::impedance},
    {"reactance", &DesignResult::reactance},
}};

}  // namespace

template <typename Handler>
void EntwurfPresenter::Handle(const Handler& handler) {
  if (handling_) return;
  struct Handling {
    bool& handling;
    explicit Handling(bool& flag) : handling(flag) { handling = true; }
    ~Handling() { handling = false; }
  };
  {
    const Handling handling(handling_);
    handler();
  }
  Changed();
}

void EntwurfPresenter::Open(std::string_view link) {
  Handle([&] {
    const LinkReading reading = ReadDesignLink(QueryOfLink(link));
    notesOfLink_ = reading.notes;
    state_ = reading.state;
    for (const DesignField& field : DesignFields())
      SetText(Named("known-", field.name), state_.Text(field.quantity));
    ShowQuestion();
    Update();
  });
}

void EntwurfPresenter::QuestionChosen(std::string_view command) {
  Handle([&] {
    for (const QuestionForm* form : DesignQuestions())
      if (form->command == command) state_.form = form;
    ShowQuestion();
    Update();
  });
}

void EntwurfPresenter::ModelChosen(CoilModel model) {
  Handle([&] {
    state_.model = model;
    ShowQuestion();
    Update();
  });
}

void EntwurfPresenter::MountingChosen(Mounting mounting) {
  Handle([&] {
    state_.mounting = mounting;
    Update();
  });
}

void EntwurfPresenter::KnownEdited(Quantity quantity, std::string_view text) {
  Handle([&] {
    state_.texts[static_cast<int>(quantity)] = text;
    Update();
  });
}

void EntwurfPresenter::SeriesChosen(int index) {
  Handle([&] {
    const auto all = AllSeries();
    state_.series = index > 0 && index <= static_cast<int>(all.size()) ? &all[index - 1] : nullptr;
    Update();
  });
}

void EntwurfPresenter::UnitChosen(int index) {
  Handle([&] {
    const auto units = DisplayUnits(FormOf(state_).unknown);
    state_.unit.clear();
    if (index > 0 && index <= static_cast<int>(units.size())) state_.unit = units[index - 1].text;
    Update();
  });
}

void EntwurfPresenter::ChartResized() {
  // The same points at another size: the cursor stays on its point.
  Handle([&] { ShowChart(true); });
}

void EntwurfPresenter::CursorMoved(CursorMove move) {
  Handle([&] {
    if (!chart_ || CursorPoints(*chart_).empty()) return;
    cursor_ = CursorMovedTo(*chart_, cursor_, move);
    ShowCursor();
  });
}

void EntwurfPresenter::CursorPointedAt(double x) {
  Handle([&] {
    if (!chart_ || CursorPoints(*chart_).empty()) return;
    const std::size_t nearest = CursorPointNear(*chart_, x);
    if (cursor_ == nearest) return;
    cursor_ = nearest;
    ShowCursor();
  });
}

// The question's fields in its order, and the model, mounting, series and
// units it takes.
void EntwurfPresenter::ShowQuestion() {
  for (const QuestionForm* form : DesignQuestions())
    SetChecked(Named("question-", form->command), form == state_.form);
  const QuestionForm& form = FormOf(state_);
  ArrangeKnowns(std::vector<Quantity>(form.knowns.begin(), form.knowns.begin() + form.knownCount));

  SetShown("model", UsesModel(*state_.form));
  for (const ModelChoice& choice : ModelChoices())
    SetChecked(Named("model-", choice.name), choice.model == state_.model);
  SetShown("mount", UsesMounting(form));
  for (const MountingChoice& choice : MountingChoices())
    SetChecked(Named("mount-", choice.name), choice.mounting == state_.mounting);

  std::vector<std::string> series = {"keine"};
  int chosenSeries = 0;
  for (const Series& one : AllSeries()) {
    if (&one == state_.series) chosenSeries = static_cast<int>(series.size());
    series.emplace_back(one.name);
  }
  SetEntries("series", series, chosenSeries);
  SetShown("series-caption", TakesSeries(form));
  SetShown("series", TakesSeries(form));

  // The unit stays where the question's unknown has it.
  std::vector<std::string> units = {"automatisch"};
  int chosenUnit = 0;
  for (const DisplayUnit& unit : DisplayUnits(form.unknown)) {
    if (unit.text.empty()) continue;
    if (unit.text == state_.unit) chosenUnit = static_cast<int>(units.size());
    units.emplace_back(unit.text);
  }
  if (chosenUnit == 0) state_.unit.clear();
  SetEntries("unit", units, chosenUnit);
  SetShown("unit-caption", units.size() > 1);
  SetShown("unit", units.size() > 1);

  for (const std::string_view tank : {"impedance", "reactance"}) {
    SetShown(tank, form.tank);
    SetShown(Named(tank, "-caption"), form.tank);
  }
}

void EntwurfPresenter::Update() {
  result_ = ComputeDesign(state_);
  ShowResult();
  ShowSweep();
  ShowChart();
  SetEnabled("save-csv", result_.solved || (result_.sweep && result_.missing.empty()));
}

void EntwurfPresenter::ShowResult() {
  const QuestionForm& form = FormOf(state_);
  for (const DesignField& field : DesignFields()) {
    std::string message;
    for (const Rejected& rejected : result_.rejected)
      if (rejected.quantity == field.quantity) message = rejected.message;
    const bool asked = std::find(form.knowns.begin(), form.knowns.begin() + form.knownCount,
                                 field.quantity) != form.knowns.begin() + form.knownCount;
    SetText(Named("rejection-", field.name), message);
    SetShown(Named("rejection-", field.name), asked && !message.empty());
    SetDescription(Named("known-", field.name), message);
  }
  SetText("status", StatusText(result_));

  const bool solved = result_.solved;
  SetShown("values", solved);
  for (const ValueRow& row : ValueRows) SetText(row.control, solved ? result_.*row.text : "");
  for (int i = 0; i < MostReports; ++i) {
    const std::string caption = "report-caption-" + std::to_string(i);
    const std::string value = "report-" + std::to_string(i);
    const bool shown = solved && i < static_cast<int>(result_.reports.size());
    SetShown(caption, shown);
    SetShown(value, shown);
    if (!shown) continue;
    SetText(caption, result_.reports[i].caption);
    SetAccessibleName(value, result_.reports[i].caption);
    SetText(value, result_.reports[i].text);
  }

  const bool neighbours = solved && result_.hasSeries;
  SetShown("neighbours-caption", neighbours);
  SetShown("neighbours", neighbours);
  std::vector<std::vector<std::string>> sides;
  for (const auto& [name, side] : {std::pair{"darunter", &result_.below}, {"dar\u00fcber", &result_.above}})
    sides.push_back(*side ? std::vector<std::string>{name, (*side)->text, (*side)->gives,
                                                     (*side)->deviation, (*side)->verdict}
                          : std::vector<std::string>{name, "keiner", "", "", ""});
  SetTable("neighbours", {"Wert", "ergibt", "Abweichung", "Toleranz"}, sides, true);

  std::string notes;
  for (const std::string& note : notesOfLink_) notes += (notes.empty() ? "" : "\n") + note;
  SetText("notes", notes);
  SetShown("notes", !notes.empty());
}

// A sweep is the design's table of rows.
void EntwurfPresenter::ShowSweep() {
  const bool shown = result_.sweep && result_.missing.empty();
  SetShown("sweep", shown);
  if (!shown) return;
  const std::string link = DesignLink(state_);
  if (link != sweepLink_) {
    sweepLink_ = link;
    const SweepTable table = DesignSweep(state_);
    SetTable("sweep-table", table.columns, table.rows, false);
    sweepProblem_ = table.problem;
  }
  if (!sweepProblem_.empty()) SetText("status", sweepProblem_);
}

void EntwurfPresenter::ShowChart(bool keepCursor) {
  const Room room = ChartRoom();
  const std::optional<std::size_t> cursor = keepCursor && chart_ ? cursor_ : std::nullopt;
  chart_.reset();
  cursor_.reset();
  if (result_.solved && room.width > 0 && room.height > 0)
    chart_ = DesignChart(state_, room.width, room.height);
  if (chart_ && cursor && *cursor < CursorPoints(*chart_).size()) cursor_ = cursor;
  const bool shown = chart_.has_value();
  for (const std::string_view control : {"chart", "chart-cursor", "chart-values"})
    SetShown(control, shown);
  SetText("chart-cursor", "");
  if (shown) {
    // The axes' names without their units: "C", "f".
    const auto symbol = [](const ChartAxis& axis) { return axis.name.substr(0, axis.name.find(" / ")); };
    std::vector<std::vector<std::string>> rows;
    for (const ChartPoint& point : CursorPoints(*chart_)) rows.push_back({point.at, point.gives});
    SetTable("chart-values", {symbol(chart_->horizontal), symbol(chart_->vertical)}, rows, false);
    SetText("chart-caption", ChartCaption(*chart_));
    SetDescription("chart", ChartCaption(*chart_));
  }
  if (cursor_) return ShowCursor();
  DrawChart(chart_, cursor_);
}

void EntwurfPresenter::ShowCursor() {
  const std::string text = CursorText(*chart_, CursorPoints(*chart_)[*cursor_]);
  SetText("chart-cursor", text);
  SetDescription("chart", text);
  DrawChart(chart_, cursor_);
}

}  // namespace tavelin::design
