// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf page's view over the presenter. The page's script forwards
// each event of an element by its id; what the presenter shows comes back
// as a list of operations on the page's elements, in JSON, which the
// script applies as they stand:
//   ["text", id, text]            an element's text
//   ["shown", id, bool]           the element shown or hidden
//   ["checked", id, bool]         a radio button
//   ["enabled", id, bool]         a button or a field
//   ["invalid", id, bool]         a field whose text is rejected
//   ["entries", id, [texts], i]   a selector's options, the i-th selected
//   ["table", id, [columns], [[texts]], rowHeads]
//   ["items", id, [texts]]        a list's items
//   ["order", [ids], id]          the elements, in this order, just before
//                                 the element `id` of the same parent
//   ["chart", chart, cursor]      the chart drawn anew, {"width", "height",
//                                 "shapes"} (ChartDrawing.h) or null, with
//                                 the cursor's shapes
//   ["cursor", shapes]            only the cursor moved
//   ["handled"]                   the key was the chart's own
//   ["link", query]               the design's link, after every event
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/design/EntwurfPresenter.h"

namespace tavelin::web {

class WebEntwurf final : public design::EntwurfPresenter {
 public:
  // The form for a link's query, its result area `width` pixels wide.
  std::string OpenPage(std::string_view link, int width);
  // An event of the element `id`: the text of a known's field, the index
  // of a selector's entry, the result area's width ("chart-room"), a key
  // on the chart ("chart-key", "ArrowRight"), the pointer's place on it in
  // whole pixels of the chart ("chart-pointer"), or nothing for a radio
  // button or a button.
  std::string Event(std::string_view id, std::string_view value);

 protected:
  void SetText(std::string_view control, const std::string& text) override;
  void SetShown(std::string_view control, bool shown) override;
  void SetChecked(std::string_view control, bool checked) override;
  void SetEnabled(std::string_view control, bool enabled) override;
  void SetAccessibleName(std::string_view control, const std::string& text) override;
  void SetDescription(std::string_view control, const std::string& text) override;
  void SetEntries(std::string_view selector, const std::vector<std::string>& entries,
                  int selected) override;
  void SetTable(std::string_view table, const std::vector<std::string>& columns,
                const std::vector<std::vector<std::string>>& rows, bool rowHeads) override;
  void ArrangeKnowns(const std::vector<Quantity>& shown) override;
  Room ChartRoom() const override;
  void DrawChart(const std::optional<design::Chart>& chart,
                 std::optional<std::size_t> cursor) override;

 private:
  void Dispatch(std::string_view id, std::string_view value);
  void ShowSweepPage();
  // Starts an operation: `["name",` with the element's id where it has one.
  void Begin(std::string_view name, std::string_view id = {});
  std::string Finish();

  std::string ops_;         // the operations of the event being handled
  int width_ = 0;           // the result area's width
  std::string chartShown_;  // the chart's JSON as the page draws it
  std::vector<std::string> sweepColumns_;
  std::vector<std::vector<std::string>> sweepRows_;
  std::size_t sweepPage_ = 0;
};

}  // namespace tavelin::web
