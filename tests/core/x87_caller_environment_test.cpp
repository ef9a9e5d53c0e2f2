// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever x87 precision and rounding, and SSE rounding, the caller left, the
// core computes with its own and hands the caller's back, also after a
// failure.
//
// With TAVELIN_CALLER_PRECISION (24, 53 or 64) and TAVELIN_CALLER_ROUNDING
// (nearest, down, up or zero) set, every test of this program runs with the
// caller's unit set so, and after each test the setting must still be there.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/calculators.h"
#include "core/decimal.h"
#include "core/quantity.h"
#include "tests/core/test_support.h"

namespace tavelin {
namespace {

using testing::Bits;

struct CallerSetting {
  unsigned short
      controlWord;          // x87: precision in bits 8-9, rounding in bits 10-11 (bit 6 reads as 1)
  unsigned int sseControl;  // MXCSR: rounding in bits 13-14

  static CallerSetting Of(int precisionBits, int rounding) {
    const int precisionField = precisionBits == 24 ? 0 : precisionBits == 53 ? 2 : 3;
    return {static_cast<unsigned short>(0x007F | precisionField << 8 | rounding << 10),
            static_cast<unsigned int>(0x1F80 | rounding << 13)};
  }

  void Load() const {
    fpu::LoadControlWord(controlWord);
    _mm_setcsr(sseControl);
  }

  static CallerSetting Current() { return {fpu::ControlWord(), _mm_getcsr() & ~0x3Fu}; }

  bool operator==(const CallerSetting&) const = default;
};

// Runs every test with the setting the environment asks for.
class CallerSettingListener : public ::testing::EmptyTestEventListener {
 public:
  explicit CallerSettingListener(CallerSetting setting) : setting_(setting) {}

  void OnTestStart(const ::testing::TestInfo&) override { setting_.Load(); }

  void OnTestEnd(const ::testing::TestInfo& test) override {
    if (!(CallerSetting::Current() == setting_)) {
      std::fprintf(stderr, "%s.%s changed the caller's floating-point setting\n",
                   test.test_suite_name(), test.name());
      std::abort();
    }
    CallerSetting::Of(64, 0).Load();
  }

 private:
  CallerSetting setting_;
};

const bool listenerRegistered = [] {
  const char* precision = std::getenv("TAVELIN_CALLER_PRECISION");
  const char* rounding = std::getenv("TAVELIN_CALLER_ROUNDING");
  if (!precision || !rounding) return false;
  const std::string directions[] = {"nearest", "down", "up", "zero"};
  int direction = 0;
  while (direction < 4 && directions[direction] != rounding) ++direction;
  ::testing::UnitTest::GetInstance()->listeners().Append(
      new CallerSettingListener(CallerSetting::Of(std::atoi(precision), direction % 4)));
  return true;
}();

// Each entry of the core once, with what it must give.
struct Call {
  const char* name;
  std::function<std::string()> run;  // the result as text, or the failure's message
  std::string expected;
};

std::string Failure(const std::function<void()>& run) {
  try {
    run();
  } catch (const FloatingPointFailure& failure) {
    return failure.what();
  }
  return "no failure";
}

TEST(CallerSetting, NeitherChangesResultsNorIsChanged) {
  const auto ignore = [](const std::string&) {};
  const std::vector<Call> calls = {
      {"ParseDecimal", [] { return Bits(ParseDecimal("2.2e-7").value); }, "3fe8:ec3923b816067c9c"},
      {"ReadQuantity", [&] { return Bits(ReadQuantity("208n", ignore)); }, "3fe8:df569ac9f8e58d15"},
      {"ScalePow10", [] { return Bits(ScalePow10(7, -33)); }, "3f94:9162624616db81b5"},
      {"FormatFixed", [] { return FormatFixed(ParseDecimal("87242574.469437922089").value, 12); },
       "87242574.469437922100"},
      {"CalculateFrequency",
       [&] {
         std::string shown;
         Extended last = StartFrequency;
         CalculateFrequency(
             "208n", "16p", 0, last, [&](const std::string& t) { shown += t; }, ignore);
         return shown + " " + Bits(last);
       },
       "87242574.469437922100 4019:a666e9cf05a2ad5c"},
      {"CalculateInductance",
       [&] {
         std::string shown;
         Extended last = StartInductance;
         CalculateInductance(
             "5", "10m", "12m", 3, last, [&](const std::string& t) { shown += t + " "; }, ignore);
         return shown;
       },
       "0.000000208333 0.208 uH "},
      {"ShowFrequency",
       [] {
         std::string shown;
         ShowFrequency(StartFrequency, 1, [&](const std::string& t) { shown = t; });
         return shown;
       },
       "0.087 GHz"},
      {"ShowInductance",
       [] {
         std::string shown;
         ShowInductance(StartInductance, 2, [&](const std::string& t) { shown = t; });
         return shown;
       },
       "208.333 nH"},
      {"an overflow", [] { return Failure([] { ScalePow10(12, 4932); }); }, "Gleitkommaüberlauf"},
      {"an invalid operation",
       [&] {
         return Failure([&] {
           Extended last = StartFrequency;
           CalculateFrequency("-208n", "16p", 2, last, ignore, ignore);
         });
       },
       "Ungültige Gleitkommaoperation"},
  };
  const CallerSetting own = CallerSetting::Current();
  for (const int precision : {24, 53, 64}) {
    for (int rounding = 0; rounding < 4; ++rounding) {
      const CallerSetting caller = CallerSetting::Of(precision, rounding);
      for (const Call& call : calls) {
        SCOPED_TRACE(std::string(call.name) + " at precision " + std::to_string(precision) +
                     ", rounding " + std::to_string(rounding));
        caller.Load();
        const std::string result = call.run();
        const CallerSetting after = CallerSetting::Current();
        own.Load();
        EXPECT_EQ(result, call.expected);
        EXPECT_TRUE(after == caller);
      }
    }
  }
}

}  // namespace
}  // namespace tavelin
