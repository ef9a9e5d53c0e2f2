// SPDX-License-Identifier: GPL-3.0-or-later
// One backend of Extended seen through plain data, so that a test can run
// the same work through every backend, linked into one program, and compare
// what each gives: result bits, the failure raised, the texts and messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/design.h"
#include "core/floating_point.h"

namespace tavelin::probe {

enum class Operation {
  Add,
  Subtract,
  Multiply,
  Divide,
  Sqrt,
  Negate,
  Equal,
  NotEqual,
  Less,
  LessOrEqual,
  Greater,
  GreaterOrEqual,
  RoundToInt64,
  FromInt64,
};
inline constexpr int OperationCount = 14;

// The functions the wound coil's models are built from, each of one
// argument.
enum class CoilFunction {
  Log,
  LogOnePlus,
  Exp,
  ArcCosh,
  SinCos,
  BesselProducts,
  RoundWireLoss,
  RosaMutualTerm,
};
inline constexpr int CoilFunctionCount = 8;

struct Outcome {
  Encoding80 value{0, 0};  // the result, or the stored result of a calculator
  std::int64_t integer = 0;
  bool truth = false;
  int position = 0;
  std::vector<std::string> texts;  // written results, or the text of FormatFixed
  std::vector<std::string> messages;
  std::optional<FloatingPointFailureKind> failure;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// An encoding as "3fff:8000000000000000".
inline std::string Hex(Encoding80 encoding) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", encoding.signAndExponent,
                static_cast<unsigned long long>(encoding.significand));
  return text;
}

inline std::string Describe(const Outcome& outcome) {
  char text[128];
  std::snprintf(text, sizeof text, " integer %lld truth %d position %d failure %d",
                static_cast<long long>(outcome.integer), outcome.truth, outcome.position,
                outcome.failure ? static_cast<int>(*outcome.failure) : -1);
  std::string description = "value " + Hex(outcome.value) + text;
  for (const std::string& written : outcome.texts) description += " text '" + written + "'";
  for (const std::string& message : outcome.messages) description += " message '" + message + "'";
  return description;
}

// For GoogleTest's messages.
inline void PrintTo(const Outcome& outcome, std::ostream* stream) { *stream << Describe(outcome); }

struct Backend {
  const char* name;
  // A bare operation on a and b (b unused by the unary ones; FromInt64 takes
  // a.significand as the integer), then the failure its flags show.
  Outcome (*operate)(Operation operation, Encoding80 a, Encoding80 b);
  Outcome (*parseDecimal)(std::string_view text);
  Outcome (*formatFixed)(Encoding80 value, int decimals);
  Outcome (*scalePow10)(Encoding80 value, int k);
  Outcome (*readQuantity)(std::string_view text);
  Outcome (*calculateFrequency)(std::string_view inductance, std::string_view capacitance, int unit,
                                Encoding80 last);
  Outcome (*calculateInductance)(std::string_view turns, std::string_view diameter,
                                 std::string_view length, int unit, Encoding80 last);
  Outcome (*showFrequency)(Encoding80 last, int unit);
  Outcome (*showInductance)(Encoding80 last, int unit);
  // A question of tavelin-calc (core/design.h) on field texts: the row's
  // values as "f=<Hex>" ..., its wound coil's model and mounting, then the
  // standard values of `series` (nullptr: none) as "below=<text> <Hex>
  // <Hex of what it gives>"; the refusal, the messages shown and the failure.
  Outcome (*solve)(std::string_view command, CoilModel model, Mounting mounting,
                   const std::vector<std::string>& knowns, const char* series);
  Outcome (*shortestDecimal)(Encoding80 value);
  Outcome (*nagaokaCoefficient)(Encoding80 ratio);
  // One of the coil models' functions: its value, and for SinCos,
  // BesselProducts and RoundWireLoss the second one as a text.
  Outcome (*coilFunction)(CoilFunction function, Encoding80 x);
};

// "" when the outcomes agree, otherwise the work and what each gave.
inline std::string Difference(const std::string& work, const Backend& first, const Outcome& ofFirst,
                              const Backend& second, const Outcome& ofSecond) {
  if (ofFirst == ofSecond) return "";
  return work + "\n  " + first.name + ": " + Describe(ofFirst) + "\n  " + second.name + ": " +
         Describe(ofSecond);
}

extern const Backend X87Backend;
extern const Backend MpfrBackend;
extern const Backend SoftBackend;

// Every backend built into this program, the x87 unit first where it is one.
const std::vector<const Backend*>& ProbedBackends();

// Runs `probe` on every probed backend; gives "" when all agree with the
// first, otherwise the work and what each that differs gave.
template <typename Probe>
std::string CompareBackends(const std::string& work, Probe probe) {
  const std::vector<const Backend*>& backends = ProbedBackends();
  const Outcome first = probe(*backends.front());
  std::string differences;
  for (std::size_t i = 1; i < backends.size(); ++i)
    differences += Difference(work, *backends.front(), first, *backends[i], probe(*backends[i]));
  return differences;
}

}  // namespace tavelin::probe
