// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculators.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/core/test_support.h"
#include "tests/core/window_examples.h"

namespace tavelin {
namespace {

using testing::Bits;
using testing::MessageLog;

using namespace examples::units;

// One section of the window: its stored result, what was written into its
// result field (in order) and the messages shown.
struct Section {
  // Starts at the window's initial value, which makes it visible whether a failed calculation has
  // left it alone.
  Extended last;
  std::vector<std::string> written;
  MessageLog log;
  // Empty unless the calculation threw. Rejected input does not set it, since that is reported
  // through the log and the text "Error".
  std::optional<FloatingPointFailureKind> failure;

  // The returned function holds a pointer to this section, so it may be used only while the
  // section exists in the same place. The helpers below use it up before they return their
  // section.
  TextFunction Writer() {
    return [this](const std::string& text) { written.push_back(text); };
  }
};

Section Resonance(const char* inductance, const char* capacitance, int unit) {
  Section section{StartFrequency, {}, {}, {}};
  try {
    // The calculation runs inside the try block with the section declared outside, so whatever was
    // written before an exception is kept and can be compared.
    CalculateFrequency(inductance, capacitance, unit, section.last, section.Writer(),
                       section.log.Recorder());
  } catch (const FloatingPointFailure& failure) {
    section.failure = failure.kind();
  }
  return section;
}

// The arguments follow the reading order of the fields, turns before diameter and length, and the
// expected messages depend on that order.
Section Coil(const char* turns, const char* diameter, const char* length, int unit) {
  Section section{StartInductance, {}, {}, {}};
  try {
    CalculateInductance(turns, diameter, length, unit, section.last, section.Writer(),
                        section.log.Recorder());
  } catch (const FloatingPointFailure& failure) {
    section.failure = failure.kind();
  }
  return section;
}

using Texts = std::vector<std::string>;

TEST(Resonance, WritesRawThenRescaledText) {
  for (const examples::Resonance& row : examples::ResonanceRows) {
    SCOPED_TRACE(std::string(row.inductance) + " " + row.capacitance);
    const Section section = Resonance(row.inductance, row.capacitance, row.unit);
    EXPECT_EQ(section.written, row.written);
    EXPECT_TRUE(section.log.messages.empty());
    EXPECT_FALSE(section.failure.has_value());
  }
  // The rounded texts would hide an error in the last bits, so one result is also compared by its
  // encoding. The exponent 4019 stands for 2^26, and the significand of about 1.300016 makes it
  // 87,242,574 Hz.
  EXPECT_EQ(Bits(Resonance("208n", "16p", MHz).last), "4019:a666e9cf05a2ad5c");
}

TEST(Resonance, RejectedFieldsGiveMessagesInReadingOrderThenError) {
  Section section = Resonance("208n", "0", MHz);
  EXPECT_EQ(section.log.messages, Texts{"Error, invalid input data [0] !"});
  EXPECT_EQ(section.written, Texts{"Error"});
  // A rejected input writes "Error" but must not replace the stored result, which a later change
  // of unit rescales.
  EXPECT_EQ(Bits(section.last), Bits(StartFrequency));

  // An empty field is reported at position 1, like one whose first character cannot be read. Both
  // fields are examined, so two messages appear but "Error" is written once.
  section = Resonance("x", "", MHz);
  EXPECT_EQ(section.log.messages,
            (Texts{"Error, invalid input data [1] !", "Error, invalid input data [1] !"}));
  EXPECT_EQ(section.written, Texts{"Error"});
}

// Fields that can be read may still fail in the arithmetic. 1e3000 fits an extended value, but the
// product of two is 1e6000, above the limit of about 1.19e4932. Such a failure is thrown and not
// written as "Error".
TEST(Resonance, FloatingPointFailuresLeaveFieldAndStoredResult) {
  struct Row {
    const char* inductance;
    const char* capacitance;
    FloatingPointFailureKind kind;
  };
  // clang-format off
  const Row rows[] = {
      {"-208n", "16p", FloatingPointFailureKind::InvalidOperation},
      {"-1e6000", "16p", FloatingPointFailureKind::InvalidOperation},
      {"1e-4000", "1e-4000", FloatingPointFailureKind::DivisionByZero},  // product underflows to 0
      {"-1e-4000", "1e-4000", FloatingPointFailureKind::DivisionByZero},  // to -0, whose root is -0
      {"1e3000", "1e3000", FloatingPointFailureKind::Overflow},
      {"1e5000", "16p", FloatingPointFailureKind::Overflow},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.inductance) + " " + row.capacitance);
    const Section section = Resonance(row.inductance, row.capacitance, MHz);
    EXPECT_EQ(section.failure, row.kind);
    // Unlike rejected input, a thrown failure writes nothing at all, so the field keeps its
    // earlier text.
    EXPECT_TRUE(section.written.empty());
    EXPECT_EQ(Bits(section.last), Bits(StartFrequency));
  }
  // Nothing of a failure carries over into the next calculation.
  EXPECT_EQ(Resonance("208n", "16p", MHz).written, (Texts{"87242574.469437922100", "87.243 MHz"}));
}

// Rescaling starts from the stored number and not from the fields. 87.243e6 Hz divided by 1e9 is
// 0.087243, shown as 0.087 GHz. Off, no selection and the index 5, one past the last unit, write
// nothing.
TEST(Resonance, RescalesTheStoredResult) {
  struct Row {
    int unit;
    Texts written;
  };
  // clang-format off
  const Row rows[] = {
      {GHz, {"0.087 GHz"}}, {MHz, {"87.243 MHz"}},       {KHz, {"87243.000 KHz"}},
      {Hz, {"87243000.000 Hz"}}, {Off, {}}, {NoSelection, {}}, {5, {}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.unit);
    Texts written;
    ShowFrequency(StartFrequency, row.unit,
                  [&](const std::string& text) { written.push_back(text); });
    EXPECT_EQ(written, row.written);
  }
}

TEST(Coil, WritesRawThenRescaledText) {
  for (const examples::Coil& row : examples::CoilRows) {
    SCOPED_TRACE(std::string(row.turns) + " " + row.diameter + " " + row.length);
    const Section section = Coil(row.turns, row.diameter, row.length, row.unit);
    EXPECT_EQ(section.written, row.written);
    EXPECT_TRUE(section.log.messages.empty());
    EXPECT_FALSE(section.failure.has_value());
  }
}

TEST(Coil, RejectedFieldsGiveMessagesInReadingOrderThenError) {
  const Section section = Coil("0", "", "1,2,3", MicroHenry);
  // All three fields are checked even though the first already fails. The second comma of "1,2,3"
  // is its fourth character, hence [4], and the zero turns give [0].
  EXPECT_EQ(section.log.messages,
            (Texts{"Error, invalid input data [0] !", "Error, invalid input data [1] !",
                   "Error, invalid input data [4] !"}));
  EXPECT_EQ(section.written, Texts{"Error"});
  EXPECT_EQ(Bits(section.last), Bits(StartInductance));

  // A diameter that vanishes when divided by 1000 is also no value.
  EXPECT_EQ(Coil("5", "1e-4949", "12m", MicroHenry).written, Texts{"Error"});
}

// How much is written depends on the step that fails. For 1e2466 turns on 1 mm by 1 mm the square
// is 1e4932 and the inductance 1e4923, which still fits and is written. The factor 1e12 for pH
// then leads to 1e4935 and overflows.
TEST(Coil, FloatingPointFailuresStopAtTheFailingStep) {
  struct Row {
    const char* turns;
    const char* diameter;
    const char* length;
    int unit;
    FloatingPointFailureKind kind;
    Texts written;
  };
  // clang-format off
  const Row rows[] = {
      {"1e3000", "10m", "12m", MicroHenry, FloatingPointFailureKind::Overflow, {}},
      {"5", "10m", "1e-4940", MicroHenry, FloatingPointFailureKind::Overflow, {}},
      {"5", "1e6000", "1e6000", MicroHenry, FloatingPointFailureKind::InvalidOperation, {}},
      // Only the rescaling overflows: the raw text stays written.
      {"1e2466", "1m", "1m", PicoHenry, FloatingPointFailureKind::Overflow, {" 1.0E+4923"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.turns) + " " + row.diameter + " " + row.length);
    const Section section = Coil(row.turns, row.diameter, row.length, row.unit);
    EXPECT_EQ(section.failure, row.kind);
    EXPECT_EQ(section.written, row.written);
  }
  // A normal calculation after the failing ones must give its usual texts, so no floating-point
  // state may stay behind.
  EXPECT_EQ(Coil("5", "10m", "12m", MicroHenry).written, (Texts{"0.000000208333", "0.208 uH"}));
}

// A value too small for the chosen unit is still written: 208.333 nH is 0.000208 mH and appears as
// 0.000. The index 6 lies one past the last unit and writes nothing.
TEST(Coil, RescalesTheStoredResult) {
  struct Row {
    int unit;
    Texts written;
  };
  // clang-format off
  const Row rows[] = {
      {PicoHenry, {"208333.000 pH"}}, {NanoHenry, {"208.333 nH"}}, {MicroHenry, {"0.208 uH"}},
      {MilliHenry, {"0.000 mH"}},     {Henry, {"0.000 H"}},        {Off, {}},
      {NoSelection, {}},              {6, {}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.unit);
    Texts written;
    ShowInductance(StartInductance, row.unit,
                   [&](const std::string& text) { written.push_back(text); });
    EXPECT_EQ(written, row.written);
  }
}

}  // namespace
}  // namespace tavelin
