// SPDX-License-Identifier: GPL-3.0-or-later
// One row of a question, from its known texts to its answer: the knowns
// read as the window reads its fields, refused where they cannot be
// solved, solved, with the tank's Z0 and X and the standard values around
// the result. tavelin-calc writes these rows, the design forms show them
// and their charts sample them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "core/questions.h"
#include "core/series.h"

namespace tavelin::inline TAVELIN_BACKEND {

// What a row holds, by Quantity; D and l in metres as read, not divided.
// A wound coil's row says besides which model gave its inductance, where
// one was computed, and how the coil was taken to be mounted (srf, Q).
struct Answer {
  std::array<Extended, QuantityCount> values{};
  std::array<bool, QuantityCount> present{};
  std::optional<WireModel> wireModel;
  std::optional<Mounting> mounting;

  Extended operator[](Quantity quantity) const { return values[static_cast<int>(quantity)]; }
  bool Has(Quantity quantity) const { return present[static_cast<int>(quantity)]; }
  void Set(Quantity quantity, Extended value) {
    values[static_cast<int>(quantity)] = value;
    present[static_cast<int>(quantity)] = true;
  }
};

// Reads the knowns' texts (in the command's order) as the window reads
// fields: the coil's turns, diameter and length first, in the window's
// order, then the others in the command's order. Every text is read; each
// rejected one is reported through `showMessage`. Gives the knowns, or none
// when any was rejected or D / 1000 or l / 1000 is zero (the window's
// "Error"). A permittivity has no window field: a zero read is a value,
// which the refusals explain. Throws FloatingPointFailure for an overflow
// while reading.
std::optional<Answer> ReadKnowns(const QuestionForm& form, std::span<const std::string_view> texts,
                                 const MessageFunction& showMessage);

// The same reading with the rejected knowns kept as data, in the order
// they were read, for a caller that words its messages itself. They are
// kept as they are read, so they are there also when a later text throws.
struct Rejection {
  int known;     // its index in the command's order
  int position;  // what RejectionMessage names
  Quantity quantity;
};
struct Rejections {
  std::array<Rejection, MaxKnowns> list;
  int count = 0;
};
std::optional<Answer> ReadKnowns(const QuestionForm& form, std::span<const std::string_view> texts,
                                 Rejections& rejections);

// Why knowns the window would take are refused when designing: a negative
// known (the window computes with those), then the question's own reasons
// (form.refuse). In German, after the name of the known it is about.
//   f L=-1u C=1n -> "L: negativer Wert, nur positive Werte sind m\u00f6glich"
std::optional<Refusal> RefusalOf(const QuestionForm& form, const Answer& knowns,
                                 Mounting mounting = Mounting::Free);

// The row solved (form.solve). Throws FloatingPointFailure at the failing
// step.
//   f L=4,7u C=2,2n -> f = 1565474.6...;  coil D=10m l=12m N=5 -> L = 208.333e-9
Answer Solve(const QuestionForm& form, const Answer& knowns, Mounting mounting = Mounting::Free);

// Why a solved row has no result after all, or none when it has its unknown.
//   Q D=20m l=20m N=10 d=1m f=1G -> "f: oberhalb der Eigenresonanz"
std::optional<Refusal> RefusalOfSolved(const QuestionForm& form, const Answer& answer);

// What a tank's row reports besides: Z0 = √(L / C) and X = ω·L with
// ω = f·2π, each left out where it fails (X of an infinite L, whose f is 0).
void AddImpedanceAndReactance(Answer& answer);

// The standard values on either side of a solved unknown (the series' for
// C, L, coil's L and l; whole turns for N), and what each gives with the
// other knowns (form.gives). None for f, srf and Q.
struct StandardValue {
  std::string text;  // as the user types it: "47p", "12m", "20"
  Extended value;
  std::optional<Extended> gives;
};
struct StandardValues {
  std::optional<StandardValue> below, above;
};
StandardValues NearestStandardValues(const QuestionForm& form, const Series& series,
                                     const Answer& answer);

// What a row is asked with besides its texts.
struct RowRequest {
  Mounting mounting = Mounting::Free;
  const Series* series = nullptr;  // standard values, where the question takes them
  bool tankReports = true;         // Z0 and X of a tank, which text rows leave out
};

// A row computed: the knowns it rejected, and then either its answer or
// why it has none.
struct RowResult {
  Rejections rejections;
  std::optional<Refusal> refusal;
  std::optional<FloatingPointFailureKind> failure;  // the step that failed
  bool solved = false;
  Answer answer;
  std::optional<StandardValues> standard;

  // What the row says when it is not solved, in one message: the
  // floating-point failure with the "." the window's error box adds, the
  // refusal, the first rejected known's message after its name
  // ("d: Error, invalid input data [1] !"), or "Error".
  std::string Message() const;
  // The same message appended to `out`, for a caller that keeps its room.
  void AppendMessage(std::string& out) const;
};

// Computes the row of `texts` (the knowns' field texts, Windows-1252, in
// the command's order) into `result`, which keeps its strings' room from
// row to row. A floating-point failure ends the row where it happens.
void ComputeRow(const QuestionForm& form, std::span<const std::string_view> texts,
                const RowRequest& request, RowResult& result);

}  // namespace tavelin::inline TAVELIN_BACKEND
