// SPDX-License-Identifier: GPL-3.0-or-later
// The knowns of a row, from the command line or from a line of standard
// input, and the rows that ranges over a series make of them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/design.h"

namespace tavelin::inline TAVELIN_BACKEND {

// Every value of a series from `low` to `high` inclusive: "1n..10n@E12".
struct KnownRange {
  std::string low, high;  // field texts, Windows-1252
  const Series* series;
  std::string typed;        // its ends as given (UTF-8), for messages: "1n..10n"
  std::string_view name{};  // the known's, for messages: "C"
};

// A value for the reader: its field text (Windows-1252) and the text as
// given (UTF-8), which a failed row writes back where it reads as none.
struct KnownText {
  std::string field;
  std::string typed;
};

// A value, or a range.
using KnownValue = std::variant<KnownText, KnownRange>;

// Why a row cannot be read, in German.
struct RowError {
  std::string message;
};

// What the user typed, as the messages quote it: »L«.
std::string Quoted(std::string_view typed);

// The tokens of a line of standard input, separated by blanks, tabs or ";";
// none for a blank line or a comment ("# ..."), which is skipped. Gives
// whether all are plain field texts (no name, no range, ASCII only), which
// KnownsOf would give unchanged in their order.
//   "4,7u 2,2n" -> {"4,7u", "2,2n"}, true
//   "L=4,7u;C=2,2n" -> {"L=4,7u", "C=2,2n"}, false;  "1n..10n@E12", "4µ7" -> false
bool SplitLine(std::string_view line, std::vector<std::string_view>& tokens);

// The command's knowns in its order, from "name=value" tokens (names are
// case-sensitive: l is the length, L the inductance) or, for tokens without
// a name, from their order. Values are UTF-8 and become Windows-1252. An
// optional known left out is "1"; one not given, when the row fails, is
// empty.
//   coil: {"N=5", "D=10m", "l=12m"} -> {"10m", "12m", "5"}
//   srf: {"20m", "20m", "10", "1m"} -> {"20m", "20m", "10", "1m", "1"}
//   f: {"L=1", "L=2"} -> RowError "»L« ist zweimal angegeben"
std::optional<RowError> KnownsOf(const QuestionForm& form,
                                 const std::vector<std::string_view>& tokens,
                                 std::vector<KnownValue>& knowns);

// A range whose ends are reversed ("10n..1n@E12") or that starts at 0 or
// below, where no series has values ("0..10n@E3"), on a command line.
std::optional<RowError> CheckRanges(const std::vector<KnownValue>& knowns);

// The rows of a set of knowns: one, or every combination of the ranges'
// values, the last range turning fastest. Each range's ends are read as
// fields are; a range whose end is rejected or that holds no value fails.
class Rows {
 public:
  static constexpr int MaxKnowns = tavelin::MaxKnowns;

  // Starts over with `knowns`, which must outlive the rows.
  std::optional<RowError> Start(const std::vector<KnownValue>& knowns);

  // Moves to the next row; false after the last.
  bool Next();
  // The current row's field texts, the same as given (UTF-8), and whether
  // a known came from a range.
  std::span<const std::string_view> Texts() const { return {texts_.data(), count_}; }
  std::span<const std::string_view> Typed() const { return {typed_.data(), count_}; }
  bool FromRange(int known) const { return ranges_[known].has_value(); }

 private:
  struct Walk {
    const Series* series;
    SeriesPosition first;
    Extended high;
    SeriesValue current;
  };
  std::array<std::optional<Walk>, MaxKnowns> ranges_;
  std::array<std::string_view, MaxKnowns> texts_, typed_;
  std::size_t count_ = 0;
  bool started_ = false, finished_ = false;
};

}  // namespace tavelin::inline TAVELIN_BACKEND
