// SPDX-License-Identifier: GPL-3.0-or-later
// The design form against tavelin-calc: for the same command, every text the
// form shows is the one the program writes; and the link holds the state.
#include "ui/design/DesignResult.h"

#include <cmath>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/shortest_decimal.h"
#include "core/quantity.h"
#include "ui/design/DesignChart.h"
#include "ui/design/DesignForm.h"
#include "ui/design/DesignSweep.h"
#include "ui/design/DesignView.h"
#include "tests/design/design_cases.h"

namespace tavelin::design {
namespace {

TEST(Design, ShowsWhatTavelinCalcWrites) {
  for (const char* link : DesignCases) {
    const LinkReading reading = ReadDesignLink(link);
    ASSERT_TRUE(reading.notes.empty()) << link;
    ASSERT_EQ(DesignLink(reading.state), link);
    const DesignResult result = ComputeDesign(reading.state);
    ASSERT_TRUE(result.solved) << link << ": " << result.failure;
    const std::vector<std::string> text = Fields(Calc(link).output);
    EXPECT_EQ(result.rescaled, text[0]) << link;
    EXPECT_EQ(result.raw, Fields(Calc(link, {"--raw"}).output)[0]) << link;
    const std::string json = Calc(link, {"--format=json"}).output;
    EXPECT_EQ(result.lossless, JsonMember(json, std::string(SymbolOf(reading.state.form->unknown))))
        << link;
    // What else it reports: the program's values, rescaled, then its words
    // on the model and the mounting.
    const QuestionForm& form = FormOf(reading.state);
    const std::vector<std::string> words = Words(text);
    ASSERT_EQ(result.reports.size(), form.reportCount + words.size()) << link;
    for (int i = 0; i < form.reportCount; ++i) {
      const DesignResult::Report& report = result.reports[i];
      ASSERT_EQ(report.quantity, form.reports[i]) << link;
      const Extended value = ReadQuantity(JsonMember(json, std::string(SymbolOf(*report.quantity))),
                                          [](const std::string&) {});
      EXPECT_EQ(report.text, Rescaled(*report.quantity, value)) << link;
    }
    for (std::size_t i = 0; i < words.size(); ++i)
      EXPECT_EQ(result.reports[form.reportCount + i].text, CaptionOfWord(words[i])) << link;
    if (result.hasSeries) {
      EXPECT_EQ("below=" + Written(result.below), text[1]) << link;
      EXPECT_EQ("above=" + Written(result.above), text[2]) << link;
    }
    EXPECT_EQ(result.impedance.empty(), !reading.state.form->tank) << link;
  }
}

TEST(Design, RefusesWhatTavelinCalcRefuses) {
  struct Case {
    const char* link;
    std::vector<std::pair<Quantity, std::string>> rejected;
    std::string failure;
  };
  const Case cases[] = {
      {"q=f&L=4x7u&C=1n", {{Quantity::Inductance, "Error, invalid input data [2] !"}},
       "L: Error, invalid input data [2] !"},
      {"q=f&L=1e4000&C=1e4000", {}, "Gleitkomma\u00fcberlauf."},
      {"q=f&L=-1u&C=1n", {}, ""},
      {"q=coil&D=1&l=10u&N=1&model=nagaoka", {}, ""},
      {"q=coil&D=0&l=10m&N=1", {{Quantity::Diameter, "Error, invalid input data [0] !"}},
       "D: Error, invalid input data [0] !"},
      {"q=Q&D=20m&l=20m&N=10&d=1,8m&f=1G", {}, "f: oberhalb der Eigenresonanz"},
      {"q=coil&D=20m&l=10m&N=10&d=1,5m&model=rosa", {}, ""},
      // A wound coil's refusals hold whatever coil model the form has chosen.
      {"q=srf&D=10m&l=12m&N=5&d=5m", {}, ""},
      {"q=Q&D=10m&l=12m&N=5&d=0,5m&f=7,1M&er=0,5", {}, ""},
      {"q=Q&D=20m&l=20m&N=10&d=1,8m&f=1M&er=2&mount=grounded", {}, ""},
  };
  for (const Case& c : cases) {
    const DesignResult result = ComputeDesign(ReadDesignLink(c.link).state);
    EXPECT_FALSE(result.solved) << c.link;
    ASSERT_EQ(result.rejected.size(), c.rejected.size()) << c.link << ": " << result.failure;
    for (std::size_t i = 0; i < c.rejected.size(); ++i) {
      EXPECT_EQ(result.rejected[i].quantity, c.rejected[i].first) << c.link;
      EXPECT_EQ(result.rejected[i].message, c.rejected[i].second) << c.link;
    }
    // tavelin-calc reports each failure on a line of its own, the refusals
    // with their German reasons.
    const std::string errors = Calc(c.link).errors;
    if (!c.failure.empty()) {
      EXPECT_EQ(result.failure, c.failure) << c.link;
    }
    EXPECT_NE(errors.find(result.failure), std::string::npos) << c.link << ": " << errors;
  }
}

TEST(Design, SaysWhichKnownsAreMissing) {
  const DesignResult result = ComputeDesign(ReadDesignLink("q=N&l=12m").state);
  // The vectors are compared in order: the diameter has to come before the inductance, and the
  // length, which the link gives, must not be listed.
  EXPECT_EQ(result.missing, (std::vector<Quantity>{Quantity::Diameter, Quantity::Inductance}));
  EXPECT_FALSE(result.solved);
  EXPECT_TRUE(result.rescaled.empty());
}

TEST(Design, NeighboursSayHowFarTheyAreFromTheTarget) {
  const DesignResult result = ComputeDesign(ReadDesignLink("q=C&f=7,1M&L=10u&series=E12").state);
  ASSERT_TRUE(result.below && result.above);
  EXPECT_EQ(result.below->text, "47p");
  // The deviation is that of the frequency reached, not of the capacitance. 47p gives 7.341 MHz
  // against the 7.1 MHz asked for, which is +3.40 %, though 47p itself lies about 6.5 % below the
  // exact 50.249 pF. The larger 56p gives 6.725 MHz, hence the minus sign below.
  EXPECT_EQ(result.below->deviation, "+3.40 %");
  EXPECT_EQ(result.below->verdict, "innerhalb der Toleranz von \u00b110 %");
  EXPECT_EQ(result.above->deviation, "-5.27 %");
  const DesignResult e3 = ComputeDesign(ReadDesignLink("q=C&f=7,1M&L=10u&series=E3").state);
  ASSERT_TRUE(e3.below);
  EXPECT_TRUE(e3.below->verdict.empty());  // E3 has no tolerance of its own
}

TEST(Design, LinksKeepTheStateAndNoteWhatTheyCannotHold) {
  struct Case {
    const char* query;
    const char* link;  // what the state gives back
    int notes;
  };
  // Escapes are decoded on reading and only partly put back: the comma and @ stay plain, a blank
  // becomes %20. In the third row the unknown question, name, model, series and unit give one note
  // each, and the question falls back to f. Its f=1 goes without a note, since f is then the
  // unknown.
  const Case cases[] = {
      {"?q=C&f=7%2C1M&L=10u&unit=pf", "q=C&f=7,1M&L=10u&unit=pF", 0},
      {"q=l&D=1+m&N=3&L=1n..2n%40E12", "q=l&D=1%20m&N=3&L=1n..2n@E12", 0},
      {"q=x&f=1&C=1n&colour=red&model=round&series=E7&unit=mm", "q=f&C=1n", 5},
      {"q=f&model=nagaoka&D=10m", "q=f", 0},  // what the question does not use is left out
      {"q=f&L=1u&C=1n&series=E12", "q=f&L=1u&C=1n", 0},
      {"q=Q&D=2m&l=2m&N=1&d=1m&f=1M&series=E12", "q=Q&D=2m&l=2m&N=1&d=1m&f=1M", 0},
      {"", "q=f", 0},
  };
  for (const Case& c : cases) {
    const LinkReading reading = ReadDesignLink(c.query);
    EXPECT_EQ(DesignLink(reading.state), c.link) << c.query;
    EXPECT_EQ(static_cast<int>(reading.notes.size()), c.notes) << c.query;
    // A link that DesignLink wrote must survive another reading and writing unchanged.
    EXPECT_EQ(DesignLink(ReadDesignLink(DesignLink(reading.state)).state), c.link) << c.query;
  }
}

// A label or a shown text read back as the window reads a field: "100n";
// "7.341 MHz" with the unit's prefix letter, "1.008 uH".
double ReadBack(std::string text, std::string_view baseUnit) {
  // For "7.341 MHz" and "Hz" the blank is at 5, and 9 - 5 - 1 - 2 = 1 character is kept after it,
  // giving "7.341M". For "0.208 H" and "H" none is kept. A text with a blank must end in baseUnit,
  // or the count is wrong; one without, such as "100n", passes as it is.
  if (const std::size_t blank = text.find(' '); blank != std::string::npos)
    text = text.substr(0, blank) + text.substr(blank + 1, text.size() - blank - 1 - baseUnit.size());
  // The value is an Extended, so it reaches double by way of its decimal text.
  return std::strtod(ShortestDecimal(ReadQuantityValue(text).value).c_str(), nullptr);
}

// Where the ticks put a value, between the first tick and the last.
double Between(const std::vector<ChartTick>& ticks, double value) {
  // The axis is logarithmic, so the position is interpolated between logarithms. With ticks 10 at
  // 100 and 1000 at 300, the value 100 gives (2 - 1) / (3 - 1) = 0.5 and lies at 200. The first
  // and last tick must have different values, both above zero. It also works where positions fall
  // as values rise.
  const double first = std::log10(ReadBack(ticks.front().label, "")),
               last = std::log10(ReadBack(ticks.back().label, ""));
  return ticks.front().at +
         (std::log10(value) - first) / (last - first) * (ticks.back().at - ticks.front().at);
}

TEST(DesignChart, StandardPointsLieAtTheirValuesAndSayWhatTavelinCalcWrites) {
  struct Case {
    const char* link;
    const char* forward;  // tavelin-calc's command for a point, without its value
    const char* up;       // the base unit upwards
  };
  // Each forward command asks the opposite question and ends in "=", so that a point's value can
  // be appended: "q=f&L=10u&C=" and "47p" make a complete link.
  const Case cases[] = {
      {"q=C&f=7,1M&L=10u&series=E12", "q=f&L=10u&C=", "Hz"},
      {"q=L&f=7,1M&C=47p&series=E6", "q=f&C=47p&L=", "Hz"},
      {"q=N&D=10m&l=12m&L=1u&series=E12", "q=coil&D=10m&l=12m&N=", "H"},
      {"q=l&D=10m&N=10&L=1u&model=nagaoka&series=E6", "q=coil&D=10m&N=10&model=nagaoka&l=", "H"},
  };
  for (const Case& c : cases) {
    const std::optional<Chart> chart = DesignChart(ReadDesignLink(c.link).state, 600, 400);
    ASSERT_TRUE(chart) << c.link;
    ASSERT_FALSE(chart->standard.empty()) << c.link << " " << chart->curves[0].points.size();
    ASSERT_TRUE(chart->solution) << c.link;
    for (std::size_t i = 0; i < chart->standard.size(); ++i) {
      const ChartPoint& point = chart->standard[i];
      // The labels are rounded texts, so a position worked out from them can only be compared with
      // a tolerance, here one unit of the 600 by 400 chart.
      EXPECT_NEAR(point.x, Between(chart->horizontal.ticks, ReadBack(point.at, "")), 1.0)
          << c.link << " " << point.at;
      EXPECT_NEAR(point.y, Between(chart->vertical.ticks, ReadBack(point.gives, c.up)), 1.0)
          << c.link << " " << point.gives;
      // Points 0, 5, 10 and so on are also run through the program; the position checks above
      // cover every point.
      if (i % 5 == 0) {
        EXPECT_EQ(point.gives, Fields(Calc(c.forward + point.at).output)[0]) << c.link;
      }
    }
    // Both coil models are drawn for the coil's questions.
    EXPECT_EQ(chart->curves.size(), c.up == std::string("H") ? 2u : 1u) << c.link;
  }
  EXPECT_FALSE(DesignChart(ReadDesignLink("q=f&L=4x7u&C=1n").state, 600, 400));
}

// What the native windows show besides the result: the status line, the
// link from the calculator window.
TEST(DesignView, StatusAndLinks) {
  struct Case {
    const char* link;
    const char* status;
  };
  const Case cases[] = {
      {"q=C&f=7,1M&L=10u&series=E12&unit=pF", ""},
      {"q=l&D=20m&N=10&d=1,8m&model=rosa", "Es fehlt: Induktivit\u00e4t L."},
      {"q=f&L=4x7u&C=1n", "Induktivit\u00e4t L: Error, invalid input data [2] !"},
      {"q=f&L=-1u&C=1n", "L: negativer Wert, nur positive Werte sind m\u00f6glich"},
      {"q=Q&D=20m&N=10&f=1M&series=E12", "Es fehlt: Wickell\u00e4nge l, Drahtdurchmesser d."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StatusText(ComputeDesign(ReadDesignLink(c.link).state)), c.status) << c.link;
  EXPECT_EQ(CalculatorLink("4u7", "1n", "10", "12", "5"), "q=f&L=4u7&C=1n&D=10&l=12&N=5");
  EXPECT_EQ(CalculatorLink("", "16p", "", "1 2", ""), "q=f&C=16p&l=1%202");
  EXPECT_EQ(QueryOfLink("https://tavelin.example/entwurf.html?q=C&f=1M#x"), "q=C&f=1M");
  EXPECT_EQ(QueryOfLink("q=C&f=1M"), "q=C&f=1M");
}

// A design's table and file are tavelin-calc's csv, byte for byte, for a
// sweep, a sweep with failing rows, a wound coil with a series and a
// single design; a usage error is the design's problem and gives no rows.
TEST(DesignSweep, IsWhatTavelinCalcWrites) {
  for (const char* link :
       {"q=C&f=1M..10M@E6&L=10u", "q=Q&D=20m&l=20m&N=10&d=1,8m&f=100M..1G@E3",
        "q=N&D=20m&l=20m&L=1,269u&d=1,8m&model=rosa&series=E12", "q=f&L=4,7u&C=2,2n",
        "q=C&f=1G..10G@E3&L=1e-4000", "q=srf&D=20m&l=20m..30m@E6&N=10&d=1,8m&mount=grounded"}) {
    SCOPED_TRACE(link);
    const DesignState state = ReadDesignLink(link).state;
    const std::string csv = Calc(link, {"--format=csv"}).output;
    EXPECT_EQ(DesignCsv(state), csv);
    const SweepTable table = DesignSweep(state);
    EXPECT_EQ(table.problem, "");
    std::string joined;
    for (const std::vector<std::string>& record : [&] {
           std::vector<std::vector<std::string>> all{table.columns};
           all.insert(all.end(), table.rows.begin(), table.rows.end());
           return all;
         }()) {
      for (std::size_t i = 0; i < record.size(); ++i) {
        const bool quoted = record[i].find_first_of(",\"\n") != std::string::npos;
        joined += (i ? "," : "") + (quoted ? "\"" + record[i] + "\"" : record[i]);
      }
      joined += '\n';
    }
    EXPECT_EQ(joined, csv);
  }
  const DesignState reversed = ReadDesignLink("q=C&f=10M..1M@E6&L=10u").state;
  EXPECT_EQ(DesignSweep(reversed).problem,
            "f: der Bereich \u00bb10M..1M\u00ab ist umgekehrt: erst das kleinere Ende");
  EXPECT_TRUE(DesignSweep(reversed).rows.empty());
  EXPECT_EQ(DesignCsv(reversed), "");
}

}  // namespace
}  // namespace tavelin::design
