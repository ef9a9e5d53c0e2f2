// SPDX-License-Identifier: GPL-3.0-or-later
// Entwurf's presenter through a fake front end: each event, and what every
// front end is then told to show.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/design/DesignForm.h"
#include "ui/design/DesignView.h"
#include "ui/design/EntwurfPresenter.h"

namespace tavelin::design {
namespace {

class FakeView : public EntwurfPresenter {
 public:
  std::map<std::string, std::string, std::less<>> texts, descriptions;
  std::set<std::string, std::less<>> hidden, checked, disabled;
  std::map<std::string, std::pair<std::vector<std::string>, int>, std::less<>> entries;
  std::map<std::string, std::vector<std::vector<std::string>>, std::less<>> tables;
  std::vector<Quantity> knowns;
  std::optional<Chart> chart;
  std::optional<std::size_t> cursor;
  Room room{600, 400};

  bool Shown(std::string_view control) const { return !hidden.contains(control); }
  std::string Text(std::string_view control) const {
    const auto found = texts.find(control);
    return found == texts.end() ? "" : found->second;
  }

 protected:
  void SetText(std::string_view control, const std::string& text) override {
    texts[std::string(control)] = text;
  }
  void SetShown(std::string_view control, bool shown) override {
    if (shown)
      hidden.erase(std::string(control));
    else
      hidden.insert(std::string(control));
  }
  void SetChecked(std::string_view control, bool on) override {
    if (on)
      checked.insert(std::string(control));
    else
      checked.erase(std::string(control));
  }
  void SetEnabled(std::string_view control, bool enabled) override {
    if (enabled)
      disabled.erase(std::string(control));
    else
      disabled.insert(std::string(control));
  }
  void SetAccessibleName(std::string_view, const std::string&) override {}
  void SetDescription(std::string_view control, const std::string& text) override {
    descriptions[std::string(control)] = text;
  }
  void SetEntries(std::string_view selector, const std::vector<std::string>& list,
                  int selected) override {
    entries[std::string(selector)] = {list, selected};
  }
  void SetTable(std::string_view table, const std::vector<std::string>& columns,
                const std::vector<std::vector<std::string>>& rows, bool) override {
    auto& all = tables[std::string(table)];
    all = {columns};
    all.insert(all.end(), rows.begin(), rows.end());
  }
  void ArrangeKnowns(const std::vector<Quantity>& shown) override { knowns = shown; }
  Room ChartRoom() const override { return room; }
  void DrawChart(const std::optional<Chart>& drawn, std::optional<std::size_t> at) override {
    chart = drawn;
    cursor = at;
  }
};

TEST(Presenter, OpensALinkAndShowsItsQuestion) {
  FakeView view;
  view.Open("https://tavelin.example/entwurf.html?q=C&f=7,1M&L=10u&series=E12&unit=pF");
  EXPECT_TRUE(view.checked.contains("question-C"));
  EXPECT_EQ(view.knowns, (std::vector<Quantity>{Quantity::Frequency, Quantity::Inductance}));
  EXPECT_EQ(view.Text("known-f"), "7,1M");
  EXPECT_EQ(view.Text("rescaled"), "50.249 pF");
  EXPECT_FALSE(view.Shown("model"));
  EXPECT_FALSE(view.Shown("mount"));
  EXPECT_TRUE(view.Shown("series"));
  EXPECT_EQ(view.entries["series"].first[view.entries["series"].second], "E12");
  EXPECT_EQ(view.entries["unit"].first[view.entries["unit"].second], "pF");
  EXPECT_EQ(view.tables["neighbours"][1],
            (std::vector<std::string>{"darunter", "47p", "7.341 MHz", "+3.40 %",
                                      "innerhalb der Toleranz von \u00b110 %"}));
  EXPECT_TRUE(view.Shown("impedance"));
  EXPECT_TRUE(view.chart.has_value());
  EXPECT_EQ(view.Link(), "q=C&f=7,1M&L=10u&series=E12&unit=pF");
}

// Each event, then what changes: a table of events on one form.
TEST(Presenter, FollowsEveryEvent) {
  FakeView view;
  view.Open("");
  EXPECT_TRUE(view.checked.contains("question-f"));
  EXPECT_EQ(view.Text("status"), "Es fehlt: Induktivit\u00e4t L, Kapazit\u00e4t C.");
  EXPECT_TRUE(view.disabled.contains("save-csv"));

  view.KnownEdited(Quantity::Inductance, "4x7u");
  view.KnownEdited(Quantity::Capacitance, "2,2n");
  EXPECT_EQ(view.Text("rejection-L"), "Error, invalid input data [2] !");
  EXPECT_TRUE(view.Shown("rejection-L"));
  EXPECT_EQ(view.descriptions["known-L"], "Error, invalid input data [2] !");
  EXPECT_FALSE(view.Shown("values"));

  view.KnownEdited(Quantity::Inductance, "4,7u");
  EXPECT_FALSE(view.Shown("rejection-L"));
  EXPECT_EQ(view.Text("rescaled"), "1.565 MHz");
  EXPECT_FALSE(view.disabled.contains("save-csv"));
  // As a datasheet prints it, with µ and the unit.
  view.KnownEdited(Quantity::Inductance, "4,7\u00b5H");
  view.KnownEdited(Quantity::Capacitance, "2,2 nF");
  EXPECT_FALSE(view.Shown("rejection-L"));
  EXPECT_EQ(view.Text("rescaled"), "1.565 MHz");

  view.QuestionChosen("coil");
  EXPECT_TRUE(view.Shown("model"));
  EXPECT_FALSE(view.Shown("impedance"));
  view.ModelChosen(CoilModel::Rosa);
  EXPECT_EQ(view.knowns, (std::vector<Quantity>{Quantity::Diameter, Quantity::Length,
                                                Quantity::Turns, Quantity::WireDiameter}));
  EXPECT_FALSE(view.chart.has_value());  // Rosa's model has no chart yet

  view.QuestionChosen("srf");
  EXPECT_TRUE(view.Shown("mount"));
  EXPECT_FALSE(view.Shown("series"));
  for (const auto& [quantity, text] : {std::pair{Quantity::Diameter, "20m"},
                                       {Quantity::Length, "20m"},
                                       {Quantity::Turns, "10"},
                                       {Quantity::WireDiameter, "1,8m"}})
    view.KnownEdited(quantity, text);
  EXPECT_EQ(view.Text("rescaled"), "194.595 MHz");
  view.MountingChosen(Mounting::Grounded);
  EXPECT_EQ(view.Text("rescaled"), "147.316 MHz");
  EXPECT_EQ(view.Text("report-caption-2"), "Aufbau");
  EXPECT_EQ(view.Text("report-2"), "einseitig geerdet");
  EXPECT_EQ(view.Link(), "q=srf&D=20m&l=20m&N=10&d=1,8m&mount=grounded");

  view.QuestionChosen("C");
  view.KnownEdited(Quantity::Frequency, "1M..10M@E6");
  view.KnownEdited(Quantity::Inductance, "10u");
  EXPECT_TRUE(view.Shown("sweep"));
  EXPECT_EQ(view.tables["sweep-table"].size(), 8u);  // the columns, then seven rows
  view.KnownEdited(Quantity::Frequency, "10M..1M@E6");
  EXPECT_EQ(view.Text("status"),
            "f: der Bereich \u00bb10M..1M\u00ab ist umgekehrt: erst das kleinere Ende");
}

TEST(Presenter, MovesTheChartsCursorFromPointToPoint) {
  FakeView view;
  view.Open("q=C&f=7,1M&L=10u&series=E12");
  ASSERT_TRUE(view.chart);
  const std::vector<ChartPoint>& points = CursorPoints(*view.chart);
  view.CursorMoved(CursorMove::Next);
  view.CursorMoved(CursorMove::Next);
  EXPECT_EQ(view.cursor, 1u);
  EXPECT_EQ(view.Text("chart-cursor"), CursorText(*view.chart, points[1]));
  EXPECT_EQ(view.descriptions["chart"], view.Text("chart-cursor"));
  view.CursorMoved(CursorMove::Last);
  EXPECT_EQ(view.cursor, points.size() - 1);
  view.CursorMoved(CursorMove::Next);
  EXPECT_EQ(view.cursor, points.size() - 1);
  view.CursorPointedAt(points[2].x + 0.4);
  EXPECT_EQ(view.cursor, 2u);
  // At another size the cursor stays on its point; a view that cannot draw
  // gets no chart, and once it can again, the cursor is off.
  view.room = {500, 300};
  view.ChartResized();
  EXPECT_EQ(view.cursor, 2u);
  EXPECT_EQ(view.Text("chart-cursor"), CursorText(*view.chart, CursorPoints(*view.chart)[2]));
  view.room = {};
  view.ChartResized();
  EXPECT_FALSE(view.chart);
  view.room = {600, 400};
  view.ChartResized();
  EXPECT_TRUE(view.chart);
  EXPECT_FALSE(view.cursor);
}

}  // namespace
}  // namespace tavelin::design
