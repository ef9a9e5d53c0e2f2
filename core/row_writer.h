// SPDX-License-Identifier: GPL-3.0-or-later
// How a row is written in each output format.
//   text: the result as the window shows it, rescaled ("1.565 MHz") or raw
//         ("87242574.469437922100"), then the standard values and the
//         question's reports in units chosen for them ("Cs=624.724 fF"),
//         and before it the knowns that came from ranges;
//   tsv, csv: a header of quantity names, then every known and unknown in
//         base units, nothing lost ("2.2e-9"), and an error column;
//   json: one object per line, the same values as strings.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/design.h"
#include "core/sweep.h"

namespace tavelin::inline TAVELIN_BACKEND {

enum class Format { Text, Tsv, Csv, Json };

// What the rows are written for: the question, its series and unit, and
// the format (raw: the window's 12 decimals in the base unit).
struct RowLayout {
  const QuestionForm* form = nullptr;
  const Series* series = nullptr;
  const DisplayUnit* unit = nullptr;
  bool raw = false;
  Format format = Format::Text;
};

struct RowOutcome {
  std::span<const std::string_view> texts;  // the knowns' field texts
  std::span<const std::string_view> typed;  // the same as given (UTF-8), where known
  std::array<bool, Rows::MaxKnowns> fromRange{};
  const Answer* answer = nullptr;  // when the row was computed
  std::optional<StandardValues> standard;
  std::string failure;  // why the row was not computed
  // Stopped by a floating-point failure, which the text shows as the
  // window's error box does; any other row that fails shows "Error".
  bool floatingPointFailure = false;
};

class RowWriter {
 public:
  virtual ~RowWriter() = default;
  // What comes before the first row.
  virtual void Header(std::string& /*out*/) const {}
  // Appends a computed row; throws FloatingPointFailure where rescaling
  // overflows, having appended part of it.
  virtual void Computed(const RowOutcome& row, std::string& out) const = 0;
  // Appends a row that was not computed.
  virtual void Failed(const RowOutcome& row, std::string& out) const = 0;
};

// The writer of a layout, which must outlive it.
std::unique_ptr<RowWriter> WriterFor(const RowLayout& layout);

// The row that ComputeRow made of `texts`, as the writers take it: its
// answer (kept in `result`) or why it has none.
void TakeResult(const RowResult& result, RowOutcome& row);

// The row's knowns that came from ranges, as typed and escaped, between
// `separator`s: "f=1G", "L=10u C=4,7n".
void AppendRangeKnowns(const QuestionForm& form, const RowOutcome& row, std::string_view separator,
                       std::string& out);

// A tsv or csv table's columns, and a row's fields in them: what those
// tables hold before they are joined.
std::vector<std::string> TableColumns(const RowLayout& layout);
void TableFields(const RowLayout& layout, const RowOutcome& row, std::vector<std::string>& fields);

}  // namespace tavelin::inline TAVELIN_BACKEND
