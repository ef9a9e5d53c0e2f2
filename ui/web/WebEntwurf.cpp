// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/WebEntwurf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "ui/design/ChartDrawing.h"
#include "ui/design/DesignForm.h"
#include "ui/design/JsonText.h"
#include "ui/web/EntwurfMarkup.h"

namespace tavelin::web {
namespace {

using design::CursorMove;

// The sweep's rows the page shows at a time: a table of thousands of rows
// costs the browser seconds to lay out.
constexpr std::size_t RowsPerPage = 100;

// Pairs a key name, compared exactly with the value of a "chart-key" event, with the cursor's
// move.
struct KeyMove {
  std::string_view key;
  CursorMove move;
};
// Right and Up both step forward, Left and Down both step back. A key that is not listed moves
// nothing and gets no "handled" operation.
constexpr std::array<KeyMove, 6> KeyMoves = {{
    {"ArrowRight", CursorMove::Next},
    {"ArrowUp", CursorMove::Next},
    {"ArrowLeft", CursorMove::Previous},
    {"ArrowDown", CursorMove::Previous},
    {"Home", CursorMove::First},
    {"End", CursorMove::Last},
}};

// Empty both when the prefix is missing and when nothing follows it. Dispatch takes empty as no
// match, so a bare "model-" falls through to the later tests.
std::string_view After(std::string_view prefix, std::string_view id) {
  return id.starts_with(prefix) ? id.substr(prefix.size()) : std::string_view{};
}

// A whole number the page sent; 0 where it is none.
int NumberOf(std::string_view value) {
  // Stays 0 when no number is read, also on overflow. Parsing stops at the first other character,
  // so "12px" gives 12.
  int number = 0;
  std::from_chars(value.data(), value.data() + value.size(), number);
  return number;
}

void AppendTexts(const std::vector<std::string>& texts, std::string& out) {
  out += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ',';
    design::AppendJsonText(texts[i], out);
  }
  out += ']';
}

}  // namespace

// The width is set before Open, because ChartRoom computes the chart's size from it.
std::string WebEntwurf::OpenPage(std::string_view link, int width) {
  width_ = width;
  Open(link);
  return Finish();
}

// Whatever the dispatch causes gathers in ops_ and goes back as one JSON array. An unknown id
// changes nothing and still returns the link.
std::string WebEntwurf::Event(std::string_view id, std::string_view value) {
  Dispatch(id, value);
  return Finish();
}

// A matched prefix ends the dispatch even when the name after it is not found, so unknown names
// are ignored.
void WebEntwurf::Dispatch(std::string_view id, std::string_view value) {
  if (const std::string_view command = After("question-", id); !command.empty())
    return QuestionChosen(command);
  if (const std::string_view name = After("model-", id); !name.empty()) {
    for (const ModelChoice& choice : ModelChoices())
      if (choice.name == name) ModelChosen(choice.model);
    return;
  }
  if (const std::string_view name = After("mount-", id); !name.empty()) {
    for (const MountingChoice& choice : MountingChoices())
      if (choice.name == name) MountingChosen(choice.mounting);
    return;
  }
  if (const std::string_view name = After("known-", id); !name.empty()) {
    for (const design::DesignField& field : design::DesignFields())
      if (field.name == name) KnownEdited(field.quantity, value);
    return;
  }
  if (id == "series") return SeriesChosen(NumberOf(value));
  if (id == "unit") return UnitChosen(NumberOf(value));
  if (id == "chart-room") {
    // An unchanged width ends here, which spares recomputing the chart.
    if (NumberOf(value) == width_) return;
    width_ = NumberOf(value);
    return ChartResized();
  }
  if (id == "chart-key") {
    for (const KeyMove& key : KeyMoves)
      if (key.key == value) {
        // Written ahead of the operations the move itself adds. Begin leaves the array open, so it
        // is closed by hand.
        Begin("handled");
        ops_ += "],";
        CursorMoved(key.move);
      }
    return;
  }
  if (id == "chart-pointer") return CursorPointedAt(NumberOf(value));
  // The page number is unsigned, so stepping back from 0 would wrap. Stepping forward needs no
  // test here, as ShowSweepPage limits it to the last page.
  if (id == "sweep-previous" && sweepPage_ > 0) --sweepPage_;
  if (id == "sweep-next") ++sweepPage_;
  if (id == "sweep-previous" || id == "sweep-next") ShowSweepPage();
}

// Leaves the operation's array open: the caller adds any further values, each after a comma, and
// closes it with "],". Begin("shown", "x") writes ["shown","x" and no more.
void WebEntwurf::Begin(std::string_view name, std::string_view id) {
  ops_ += '[';
  design::AppendJsonText(name, ops_);
  if (id.empty()) return;
  ops_ += ',';
  design::AppendJsonText(id, ops_);
}

// The link comes last and closes without a comma, which ends the list of operations that each end
// in one and keeps the JSON valid. Clearing ops_ keeps these operations out of the next answer.
std::string WebEntwurf::Finish() {
  Begin("link");
  ops_ += ',';
  design::AppendJsonText(Link(), ops_);
  ops_ += "]";
  std::string ops = '[' + ops_ + ']';
  ops_.clear();
  return ops;
}

void WebEntwurf::SetText(std::string_view control, const std::string& text) {
  // The notes stand as a list, one note an item.
  if (control == "notes") {
    std::vector<std::string> items;
    // Without a further line break find gives npos, which min turns into the text's end, and the
    // step past it ends the loop. "a\nb" gives two items; a line break at the very end adds no
    // empty one, and an empty text gives an empty list.
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      items.push_back(text.substr(from, end - from));
      from = end + 1;
    }
    Begin("items", control);
    ops_ += ',';
    AppendTexts(items, ops_);
    ops_ += "],";
    return;
  }
  Begin("text", control);
  ops_ += ',';
  design::AppendJsonText(text, ops_);
  ops_ += "],";
}

void WebEntwurf::SetShown(std::string_view control, bool shown) {
  Begin("shown", control);
  ops_ += shown ? ",true]," : ",false],";
}

void WebEntwurf::SetChecked(std::string_view control, bool checked) {
  Begin("checked", control);
  ops_ += checked ? ",true]," : ",false],";
}

void WebEntwurf::SetEnabled(std::string_view control, bool enabled) {
  Begin("enabled", control);
  ops_ += enabled ? ",true]," : ",false],";
}

// The page names each control by its label, or its term in a list of
// values; an aria-label would hide the text a screen reader reads.
void WebEntwurf::SetAccessibleName(std::string_view, const std::string&) {}

// A field's message stands beside it and describes it already
// (aria-describedby); the field says that its text is rejected. The chart
// is described by its caption and its cursor's line.
void WebEntwurf::SetDescription(std::string_view control, const std::string& text) {
  if (!control.starts_with("known-")) return;
  Begin("invalid", control);
  ops_ += text.empty() ? ",false]," : ",true],";
}

void WebEntwurf::SetEntries(std::string_view selector, const std::vector<std::string>& entries,
                            int selected) {
  Begin("entries", selector);
  ops_ += ',';
  AppendTexts(entries, ops_);
  ops_ += ',' + std::to_string(selected) + "],";
}

void WebEntwurf::SetTable(std::string_view table, const std::vector<std::string>& columns,
                          const std::vector<std::vector<std::string>>& rows, bool rowHeads) {
  // The whole sweep is kept, so that paging needs no new computation. A new table starts again at
  // its first page.
  if (table == "sweep-table") {
    sweepColumns_ = columns;
    sweepRows_ = rows;
    sweepPage_ = 0;
    return ShowSweepPage();
  }
  Begin("table", table);
  ops_ += ',';
  AppendTexts(columns, ops_);
  ops_ += ",[";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) ops_ += ',';
    AppendTexts(rows[i], ops_);
  }
  ops_ += rowHeads ? "],true]," : "],false],";
}

void WebEntwurf::ShowSweepPage() {
  // Rounded up: 250 rows make 3 pages. No rows still count as one page, or pages - 1 below would
  // wrap around.
  const std::size_t pages =
      std::max<std::size_t>(1, (sweepRows_.size() + RowsPerPage - 1) / RowsPerPage);
  sweepPage_ = std::min(sweepPage_, pages - 1);
  const std::size_t first = sweepPage_ * RowsPerPage;
  const std::size_t end = std::min(first + RowsPerPage, sweepRows_.size());
  Begin("table", "sweep-table");
  ops_ += ',';
  AppendTexts(sweepColumns_, ops_);
  ops_ += ",[";
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) ops_ += ',';
    AppendTexts(sweepRows_[i], ops_);
  }
  ops_ += "],false],";
  // Counted from 1 for the reader: the third page of 250 rows reads 201 to 250. An empty table
  // reads 0 to 0 of 0.
  SetText("sweep-page", "Zeilen " + std::to_string(end > first ? first + 1 : 0) + " bis " +
                            std::to_string(end) + " von " + std::to_string(sweepRows_.size()));
  SetEnabled("sweep-previous", sweepPage_ > 0);
  SetEnabled("sweep-next", sweepPage_ + 1 < pages);
}

// Every field is told whether it shows, so one left over from the previous question is hidden.
// Only the shown ones enter the order.
void WebEntwurf::ArrangeKnowns(const std::vector<Quantity>& shown) {
  std::vector<std::string> order;
  for (const Quantity quantity : shown)
    order.push_back(KnownFieldId(design::FieldOf(quantity).name));
  for (const design::DesignField& field : design::DesignFields()) {
    const std::string id = KnownFieldId(field.name);
    SetShown(id, std::find(order.begin(), order.end(), id) != order.end());
  }
  // The shown fields in the question's order, which is also Tab's, before
  // the prefix keys.
  Begin("order");
  ops_ += ',';
  AppendTexts(order, ops_);
  ops_ += ",\"prefix-keys\"],";
}

// As wide as the result area, within what a chart can be read at, and
// somewhat flatter than wide.
design::EntwurfPresenter::Room WebEntwurf::ChartRoom() const {
  // The width is limited to 260 to 720 and the height to 220 to 440. A result area of 700 gives
  // 698 by 433; a width of 0 still gives 260 by 220.
  const int width = std::max(260, std::min(width_ - 2, 720));
  const int height = std::max(220, std::min(static_cast<int>(std::lround(width * 0.62)), 440));
  return {width, height};
}

void WebEntwurf::DrawChart(const std::optional<design::Chart>& chart,
                           std::optional<std::size_t> cursor) {
  std::string drawing = "null";
  if (chart)
    drawing = "{\"width\":" + std::to_string(chart->width) +
              ",\"height\":" + std::to_string(chart->height) +
              ",\"shapes\":" + design::ShapesJson(design::ChartShapes(*chart)) + '}';
  const std::string cursorShapes = design::ShapesJson(
      chart && cursor ? design::CursorShapes(*chart, *cursor) : std::vector<design::ChartShape>{});
  // The drawing's JSON is compared with the last one sent. When only the cursor has moved, its
  // shapes go out alone and the larger drawing is not sent again.
  if (drawing == chartShown_) {
    Begin("cursor");
    ops_ += ',' + cursorShapes + "],";
    return;
  }
  chartShown_ = drawing;
  Begin("chart");
  ops_ += ',' + drawing + ',' + cursorShapes + "],";
}

}  // namespace tavelin::web
