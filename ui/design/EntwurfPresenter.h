// SPDX-License-Identifier: GPL-3.0-or-later
// Entwurf's decisions, once for every front end: the form's state, what is
// shown for it, and the handler of each event. A front end derives from
// this, builds the controls named below with its toolkit, supplies the few
// operations at the end, calls a handler when its control's event arrives,
// and decides nothing itself. A handler called while another one runs does
// nothing: the view's own changes raise events of its controls, which are
// not the user's. Texts are UTF-8.
//
// The controls, by name (a Qt objectName, a Win32 control's name, a page
// element's id):
//   question-<command>    a radio button for each question
//   known-<name>          a known's field, with caption-<name>, unit-<name>
//                         and rejection-<name> (the message beside it)
//   model, model-<name>   the coil models' group and its radio buttons
//   mount, mount-<name>   the mountings' group and its radio buttons
//   series-caption, series   the series (entries: "keine", then each series)
//   unit-caption, unit       the result's unit (entries: "automatisch", ...)
//   status                the result in one line where it is not solved
//   values                the solved result's group: rescaled, raw, lossless,
//                         impedance, reactance, each with <name>-caption
//   report-caption-<i>, report-<i>   what else the result reports
//   neighbours            the standard values' table
//   chart, chart-cursor, chart-values   the chart, its cursor's text, its points
//   chart-caption         the chart in words, where the view shows them
//   sweep, sweep-table    a sweep's group and its table
//   notes                 what the opened link held that the form cannot
//   save-csv              the button that saves the design's csv
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/design/ChartDrawing.h"
#include "ui/design/DesignChart.h"
#include "ui/design/DesignResult.h"
#include "ui/design/DesignSweep.h"

namespace tavelin::design {

class EntwurfPresenter {
 public:
  virtual ~EntwurfPresenter() = default;

  // Opens the state of a link (a whole page address or its query), or the
  // first question with empty fields, and shows it all.
  void Open(std::string_view link);

  void QuestionChosen(std::string_view command);
  void ModelChosen(CoilModel model);
  void MountingChosen(Mounting mounting);
  void KnownEdited(Quantity quantity, std::string_view text);
  // Entry `index` of the series' or the unit's list; 0 is none, automatic.
  void SeriesChosen(int index);
  void UnitChosen(int index);
  // The chart's room changed (ChartRoom); its cursor stays where it was.
  void ChartResized();
  void CursorMoved(CursorMove move);
  // The cursor to the point nearest `x`, the pointer's place.
  void CursorPointedAt(double x);

  const DesignState& State() const { return state_; }
  const DesignResult& Result() const { return result_; }
  // The chart drawn, and its cursor's point of CursorPoints.
  const std::optional<Chart>& ChartShown() const { return chart_; }
  std::optional<std::size_t> Cursor() const { return cursor_; }
  // The design as a link's query, which Open reads back.
  std::string Link() const { return DesignLink(state_); }
  // What tavelin-calc --format=csv writes for the design.
  std::string Csv() const { return DesignCsv(state_); }

 protected:
  virtual void SetText(std::string_view control, const std::string& text) = 0;
  virtual void SetShown(std::string_view control, bool shown) = 0;
  // A radio button checked or not; no event follows.
  virtual void SetChecked(std::string_view control, bool checked) = 0;
  virtual void SetEnabled(std::string_view control, bool enabled) = 0;
  // What a screen reader says of a control: its name, its description.
  virtual void SetAccessibleName(std::string_view control, const std::string& text) = 0;
  virtual void SetDescription(std::string_view control, const std::string& text) = 0;
  // A selector's entries and the one selected; no event follows.
  virtual void SetEntries(std::string_view selector, const std::vector<std::string>& entries,
                          int selected) = 0;
  // A table's columns and rows; where `rowHeads` is set, each row's first
  // text heads the row instead of filling a cell.
  virtual void SetTable(std::string_view table, const std::vector<std::string>& columns,
                        const std::vector<std::vector<std::string>>& rows, bool rowHeads) = 0;
  // The question's fields in its order (also the order of Tab), the others
  // hidden.
  virtual void ArrangeKnowns(const std::vector<Quantity>& shown) = 0;
  // The chart's room in the view's pixels, or none where it cannot be
  // drawn yet.
  struct Room {
    int width = 0, height = 0;
  };
  virtual Room ChartRoom() const = 0;
  // The chart, or none, with the cursor on the point at `cursor` of its
  // cursor's points.
  virtual void DrawChart(const std::optional<Chart>& chart, std::optional<std::size_t> cursor) = 0;
  // After each event's changes, where a view lays out what it shows; the
  // events this raises are handled.
  virtual void Changed() {}

 private:
  template <typename Handler>
  void Handle(const Handler& handler);
  void ShowQuestion();
  void Update();
  void ShowResult();
  void ShowSweep();
  void ShowChart(bool keepCursor = false);
  void ShowCursor();

  DesignState state_;
  std::vector<std::string> notesOfLink_;
  DesignResult result_;
  std::string sweepLink_;  // the design the sweep's table shows
  std::string sweepProblem_;
  std::optional<Chart> chart_;
  std::optional<std::size_t> cursor_;
  bool handling_ = false;
};

}  // namespace tavelin::design
