// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignSweep.h"

#include <optional>

#include "core/row_writer.h"
#include "core/sweep.h"
#include "ui/design/DesignForm.h"

namespace tavelin::design {
namespace {

// The rows of a design, each handed to `take` with its outcome, after the
// problem that stops them, if any.
class DesignRows {
 public:
  explicit DesignRows(const DesignState& state) : form_(FormOf(state)) {
    const Series* series = TakesSeries(form_) ? state.series : nullptr;
    request_ = {UsesMounting(form_) ? state.mounting : Mounting::Free, series};
    layout_ = {&form_, series, nullptr, false, Format::Csv};
    std::vector<std::string> tokens;
    for (int i = 0; i < form_.knownCount; ++i) {
      const std::string& text = state.Text(form_.knowns[i]);
      if (!text.empty()) tokens.push_back(std::string(FieldOf(form_.knowns[i]).name) + "=" + text);
    }
    const std::vector<std::string_view> views(tokens.begin(), tokens.end());
    std::optional<RowError> error = KnownsOf(form_, views, knowns_);
    if (!error) error = CheckRanges(knowns_);
    if (error) problem_ = error->message;
  }

  const RowLayout& Layout() const { return layout_; }
  const std::string& Problem() const { return problem_; }

  template <typename TakeFunction>
  void Each(const TakeFunction& take) const {
    if (!problem_.empty()) return;
    Rows rows;
    RowOutcome row;
    if (const std::optional<RowError> error = rows.Start(knowns_)) {
      row.failure = error->message;
      take(row);
      return;
    }
    RowResult result;
    while (rows.Next()) {
      ComputeRow(form_, rows.Texts(), request_, result);
      row.texts = rows.Texts();
      row.typed = rows.Typed();
      TakeResult(result, row);
      take(row);
    }
  }

 private:
  const QuestionForm& form_;
  RowRequest request_;
  RowLayout layout_;
  std::vector<KnownValue> knowns_;
  std::string problem_;
};

}  // namespace

SweepTable DesignSweep(const DesignState& state) {
  const DesignRows rows(state);
  SweepTable table;
  table.problem = rows.Problem();
  if (!table.problem.empty()) return table;
  table.columns = TableColumns(rows.Layout());
  rows.Each(
      [&](const RowOutcome& row) { TableFields(rows.Layout(), row, table.rows.emplace_back()); });
  return table;
}

std::string DesignCsv(const DesignState& state) {
  const DesignRows rows(state);
  if (!rows.Problem().empty()) return {};
  const std::unique_ptr<RowWriter> writer = WriterFor(rows.Layout());
  std::string csv;
  writer->Header(csv);
  rows.Each([&](const RowOutcome& row) {
    if (row.answer)
      writer->Computed(row, csv);
    else
      writer->Failed(row, csv);
  });
  return csv;
}

}  // namespace tavelin::design
