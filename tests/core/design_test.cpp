// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/calculators.h"
#include "core/decimal.h"
#include "core/nagaoka_coil.h"
#include "tests/core/test_support.h"

namespace tavelin {
namespace {

using testing::Bits;
using testing::MessageLog;
using Q = Quantity;

// Reads the knowns and solves; the messages shown land in `log`.
std::optional<Answer> Ask(std::string_view command, std::vector<std::string_view> knowns,
                          CoilModel model = CoilModel::Simple, MessageLog* log = nullptr) {
  MessageLog ignored;
  const QuestionForm& form = *FindQuestion(command, model);
  const std::optional<Answer> read = ReadKnowns(form, knowns, (log ? *log : ignored).Recorder());
  if (!read) return std::nullopt;
  return Solve(form, *read);
}

Extended Ask(std::string_view command, std::vector<std::string_view> knowns, Q unknown,
             CoilModel model = CoilModel::Simple) {
  return (*Ask(command, knowns, model))[unknown];
}

const QuestionForm& Form(std::string_view command, CoilModel model = CoilModel::Simple) {
  return *FindQuestion(command, model);
}

// |a / b - 1| in units of 2^-64.
double RelativeUlps(Extended a, Extended b) {
  fpu::Scope scope;
  const Extended ratio = a / b - 1;
  const Extended ulp = FromEncoding({0x3FFF - 64, 0x8000000000000000});
  return std::stod(FormatFixed((ratio < 0 ? -ratio : ratio) / ulp, 3));
}

TEST(Design, GivesTheWindowsResultsBitForBit) {
  Extended frequency = 0, inductance = 0;
  const auto ignore = [](const std::string&) {};
  CalculateFrequency("208n", "16p", 0, frequency, ignore, ignore);
  CalculateInductance("5", "10m", "12m", 0, inductance, ignore, ignore);
  EXPECT_EQ(Bits(Ask("f", {"208n", "16p"}, Q::Frequency)), Bits(frequency));
  EXPECT_EQ(Bits(Ask("coil", {"10m", "12m", "5"}, Q::Inductance)), Bits(inductance));
}

TEST(Design, ResonanceReportsImpedanceAndReactance) {
  Answer answer = *Ask("C", {"7,1M", "10u"});
  EXPECT_EQ(Rescaled(Q::Capacitance, answer[Q::Capacitance]), "50.249 pF");
  AddImpedanceAndReactance(answer);
  EXPECT_EQ(Rescaled(Q::Impedance, answer[Q::Impedance]), "446.106 Ohm");
  EXPECT_EQ(Rescaled(Q::Reactance, answer[Q::Reactance]), "446.106 Ohm");
  EXPECT_EQ(Rescaled(Q::Inductance, Ask("L", {"1M", "100p"}, Q::Inductance)), "253.303 uH");

  // An infinite L gives f = 0, as in the window; X = 0 · ∞ is then left out.
  answer = *Ask("f", {"1e6000", "16p"});
  AddImpedanceAndReactance(answer);
  EXPECT_TRUE(answer.Has(Q::Impedance));
  EXPECT_FALSE(answer.Has(Q::Reactance));
  EXPECT_FALSE(fpu::FailureFlagsSet());
}

TEST(Design, InversesReturnToWhereTheyStarted) {
  const char* frequencies[] = {"1", "50", "7,1M", "87,243M", "2,4G", "1T"};
  const char* inductances[] = {"1p", "208n", "4,7u", "10m", "3"};
  for (const char* f : frequencies) {
    for (const char* l : inductances) {
      SCOPED_TRACE(std::string(f) + " " + l);
      const Answer solved = *Ask("C", {f, l});
      Answer knowns;
      knowns.Set(Q::Inductance, solved[Q::Inductance]);
      knowns.Set(Q::Capacitance, solved[Q::Capacitance]);
      EXPECT_LE(RelativeUlps(Solve(Form("f"), knowns)[Q::Frequency], solved[Q::Frequency]), 4);
      knowns.Set(Q::Frequency, solved[Q::Frequency]);
      EXPECT_LE(RelativeUlps(Solve(Form("L"), knowns)[Q::Inductance], solved[Q::Inductance]), 4);
    }
  }
}

TEST(Design, CoilInversesReturnToWhereTheyStarted) {
  const char* ratios[] = {"1e-4", "0,01", "0,5", "1", "3", "100", "1e4"};
  for (const CoilModel model : {CoilModel::Simple, CoilModel::Nagaoka}) {
    for (const char* lengthText : ratios) {
      SCOPED_TRACE(lengthText);
      // D = 1 mm ("1") and l = 1 mm / ratio, as read; 37 turns.
      fpu::Scope scope;
      Answer coil = *Ask("coil", {"1", "1", "37"});
      coil.Set(Q::Length, coil[Q::Diameter] / ReadQuantity(lengthText, [](const std::string&) {}));
      const Extended inductance = Solve(Form("coil", model), coil)[Q::Inductance];
      coil.Set(Q::Inductance, inductance);
      EXPECT_LE(RelativeUlps(Solve(Form("N", model), coil)[Q::Turns], 37), 8);
      const Extended length = Solve(Form("l", model), coil)[Q::Length];
      EXPECT_LE(RelativeUlps(length, coil[Q::Length]), model == CoilModel::Simple ? 8 : 64);
      Answer back = coil;
      back.Set(Q::Length, length);
      EXPECT_LE(RelativeUlps(Solve(Form("coil", model), back)[Q::Inductance], inductance), 8);
    }
  }
}

// Nagaoka's length is the one whose coil comes nearest the target: no
// neighbouring length comes nearer by more than the rounding of the
// inductance (which is not monotonic in the last place), from long coils to
// short ones.
TEST(Design, NagaokaLengthComesNearestTheTarget) {
  fpu::Scope scope;
  const auto read = [](const char* text) { return ReadQuantity(text, [](const std::string&) {}); };
  const Extended lastPlace = testing::Value("3fc0:8000000000000000");  // 2^-63
  for (const char* diameterText : {"1m", "10m", "35,79m", "100m"}) {
    for (const char* inductance : {"1n", "47n", "208,333n", "1u", "4,7u", "100u", "1m"}) {
      for (const char* turns : {"1", "5", "37", "1000"}) {
        SCOPED_TRACE(std::string(diameterText) + " " + inductance + " " + turns);
        const Extended diameter = read(diameterText) / 1000;  // D', as the coil divides D
        Answer knowns;
        knowns.Set(Q::Diameter, read(diameterText));
        knowns.Set(Q::Turns, read(turns));
        knowns.Set(Q::Inductance, read(inductance));
        if (RefusalOf(Form("l", CoilModel::Nagaoka), knowns)) continue;
        const Extended length = NagaokaLengthFor(diameter, knowns[Q::Turns], knowns[Q::Inductance]);
        const auto distance = [&](Extended l) {
          const Extended excess =
              NagaokaCoilInductance(diameter, l, knowns[Q::Turns]) - knowns[Q::Inductance];
          return excess < 0 ? -excess : excess;
        };
        const Encoding80 at = EncodingOf(length);
        for (const std::uint64_t significand : {at.significand - 1, at.significand + 1})
          EXPECT_LE(distance(length), distance(FromEncoding({at.signAndExponent, significand})) +
                                          knowns[Q::Inductance] * lastPlace);
      }
    }
  }
}

TEST(Design, RejectedKnownsAreReadInTheWindowsOrderThenGiveError) {
  MessageLog log;
  EXPECT_FALSE(Ask("N", {"x", "0", "4,7u"}, CoilModel::Simple, &log));
  EXPECT_EQ(log.messages, (std::vector<std::string>{"Error, invalid input data [1] !",
                                                    "Error, invalid input data [0] !"}));
  log.messages.clear();
  EXPECT_FALSE(Ask("coil", {"10m", "", "0"}, CoilModel::Simple, &log));
  EXPECT_EQ(log.messages, (std::vector<std::string>{"Error, invalid input data [0] !",
                                                    "Error, invalid input data [1] !"}));
  EXPECT_FALSE(Ask("l", {"1e-4949", "5", "1u"}));  // D / 1000 vanishes
}

TEST(Design, FloatingPointFailuresAreTheWindows) {
  struct Row {
    const char* command;
    std::vector<std::string_view> knowns;
    CoilModel model;
    FloatingPointFailureKind kind;
  };
  using enum FloatingPointFailureKind;
  const Row rows[] = {
      {"f", {"-208n", "16p"}, CoilModel::Simple, InvalidOperation},
      {"f", {"1e-4000", "1e-4000"}, CoilModel::Simple, DivisionByZero},
      {"C", {"1e3000", "1"}, CoilModel::Simple, Overflow},
      {"C", {"1e-3000", "1e-3000"}, CoilModel::Simple, DivisionByZero},
      {"N", {"10m", "12m", "-1u"}, CoilModel::Simple, InvalidOperation},
      {"N", {"10m", "12m", "-1u"}, CoilModel::Nagaoka, InvalidOperation},
      {"l", {"10m", "1e3000", "1u"}, CoilModel::Simple, Overflow},
      {"l", {"10m", "5", "1e3000"}, CoilModel::Nagaoka, Overflow},  // no coil that short
      {"coil", {"1e6000", "1e6000", "5"}, CoilModel::Nagaoka, InvalidOperation},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.command) + " " + std::string(row.knowns[0]));
    try {
      Ask(row.command, row.knowns, row.model);
      ADD_FAILURE() << "no failure";
    } catch (const FloatingPointFailure& failure) {
      EXPECT_EQ(failure.kind(), row.kind);
    }
    EXPECT_FALSE(fpu::FailureFlagsSet());
  }
}

// The air-core toroid, L = μ0·N²·h·ln(Da/Di)/(2π), against a 30-digit
// evaluation, also for a thin ring where ln(Da/Di) is nearly 0 (Da = 1 + 2^-10,
// read exactly); its turns
// return to where they started; a ring whose inner diameter is not the
// smaller is refused by that field.
TEST(Design, ToroidIsTheCurrentSheet) {
  struct Row {
    std::vector<std::string_view> knowns;
    const char* henries;
  };
  const Row rows[] = {
      {{"20m", "10m", "5m", "20"}, "0.000000277258872187370861723905948888"},
      {{"1,0009765625", "1", "10m", "100"}, "0.0000000195217194585316708619664221795"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.henries);
    const Answer coil = *Ask("toroid", row.knowns);
    EXPECT_LE(
        RelativeUlps(coil[Q::Inductance], ReadQuantity(row.henries, [](const std::string&) {})), 4);
    Answer knowns = coil;
    EXPECT_LE(RelativeUlps(Solve(Form("toroid-N"), knowns)[Q::Turns], coil[Q::Turns]), 4);
  }
  const std::optional<Answer> reversed = Ask("toroid", {"10m", "20m", "5m", "20"});
  const std::optional<Refusal> refusal = RefusalOf(Form("toroid"), *reversed);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->field, Q::InnerDiameter);
}

TEST(StandardValues, NearestPartsAndWhatEachGives) {
  const Series& e12 = *FindSeries("E12");
  const Answer capacitor = *Ask("C", {"7,1M", "10u"});
  const StandardValues c = NearestStandardValues(Form("C"), e12, capacitor);
  EXPECT_EQ(c.below->text, "47p");
  EXPECT_EQ(c.above->text, "56p");
  EXPECT_EQ(Rescaled(Q::Frequency, *c.below->gives), "7.341 MHz");
  EXPECT_EQ(Bits(*c.above->gives), Bits(Ask("f", {"10u", "56p"}, Q::Frequency)));

  const Answer coil = *Ask("N", {"10m", "12m", "4,7u"});
  const StandardValues turns = NearestStandardValues(Form("N"), e12, coil);
  EXPECT_EQ(turns.below->text, "23");
  EXPECT_EQ(turns.above->text, "24");
  EXPECT_EQ(Bits(*turns.above->gives), Bits(Ask("coil", {"10m", "12m", "24"}, Q::Inductance)));

  const Answer length = *Ask("l", {"10m", "20", "4,7u"});
  const StandardValues l = NearestStandardValues(Form("l"), e12, length);
  EXPECT_EQ(l.below->text, "8,2m");
  EXPECT_EQ(l.above->text, "10m");
  EXPECT_FALSE(
      NearestStandardValues(Form("coil"), e12, *Ask("coil", {"10m", "12m", "5"})).below->gives);
}

TEST(DisplayUnits, RescaleAsTheWindowDoes) {
  struct Row {
    Q quantity;
    const char* value;
    const char* unit;  // nullptr: chosen
    const char* text;
  };
  const Row rows[] = {
      {Q::Frequency, "87,243M", nullptr, "87.243 MHz"},
      {Q::Frequency, "87,243M", "Mhz", "87.243 MHz"},
      {Q::Frequency, "87,243M", "khz", "87243.000 KHz"},
      {Q::Frequency, "999999,6", nullptr, "1.000 MHz"},  // would read 1000.000 KHz
      {Q::Inductance, "999,9996n", nullptr, "1.000 uH"},
      {Q::Frequency, "999999,6", "KHz", "1000.000 KHz"},  // as asked
      {Q::Frequency, "0,5", nullptr, "500.000 mHz"},
      // Below 1 in the smallest unit: 4 significant digits.
      {Q::Frequency, "159,15494n", nullptr, "0.1592 uHz"},
      {Q::Capacitance, "2,5330296e-52", nullptr, "2.533e-34 aF"},
      {Q::Quality, "0,0018716", nullptr, "0.001872"},
      {Q::Quality, "0,99996", nullptr, "1.000"},
      {Q::Frequency, "0,5", "Hz", "0.500 Hz"},  // as asked
      {Q::Frequency, "1e6000", nullptr, "+Inf GHz"},
      {Q::Inductance, "208,333n", nullptr, "208.333 nH"},
      {Q::Inductance, "-0,5", nullptr, "-500.000 mH"},
      {Q::Capacitance, "2,2n", nullptr, "2.200 nF"},
      {Q::Capacitance, "0,1p", nullptr, "100.000 fF"},
      {Q::Capacitance, "2,533e-15", "fF", "2.533 fF"},
      {Q::Length, "12m", nullptr, "12.000 mm"},
      {Q::Turns, "23,7", nullptr, "23.700 Wnd"},
      {Q::Impedance, "1,5k", nullptr, "1.500 kOhm"},
      {Q::Impedance, "1,5k", "Ohm", "1500.000 Ohm"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    const Extended value = ReadQuantity(row.value, [](const std::string&) {});
    const DisplayUnit* unit = row.unit ? FindDisplayUnit(row.quantity, row.unit) : nullptr;
    EXPECT_EQ(Rescaled(row.quantity, value, unit), row.text);
  }
  // Either case names a unit, but milli never becomes mega or back: "mhz"
  // is millihertz.
  struct Name {
    Q quantity;
    const char* name;
    const char* unit;  // nullptr: none
  };
  const Name names[] = {
      {Q::Frequency, "Mhz", "MHz"},   {Q::Frequency, "KHz", "KHz"}, {Q::Frequency, "khz", "KHz"},
      {Q::Frequency, "ghz", "GHz"},   {Q::Frequency, "mHz", "mHz"}, {Q::Frequency, "mhz", "mHz"},
      {Q::Frequency, "MHZ", "MHz"},   {Q::Capacitance, "AF", "aF"}, {Q::Frequency, "nF", nullptr},
      {Q::Capacitance, "NF", "nF"},   {Q::Length, "MM", nullptr},   {Q::Impedance, "mohm", "mOhm"},
      {Q::Impedance, "MOHM", "MOhm"}, {Q::Inductance, "Uh", "uH"},
  };
  for (const Name& name : names) {
    SCOPED_TRACE(name.name);
    const DisplayUnit* unit = FindDisplayUnit(name.quantity, name.name);
    EXPECT_EQ(unit ? unit->text : "none", name.unit ? name.unit : "none");
  }
}

}  // namespace
}  // namespace tavelin
