// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/Rows.h"

#include "core/quantity.h"
#include "ui/Windows1252.h"

namespace tavelin::calc {
namespace {

std::string KnownNames(const QuestionForm& form) {
  std::string names;
  for (int i = 0; i < form.knownCount; ++i)
    names += (i ? " " : "") + std::string(SymbolOf(form.knowns[i]));
  return names;
}

// "1n..10n@E12" is a range; anything else is a field text for the reader.
std::variant<KnownValue, RowError> ValueOf(std::string_view utf8) {
  const std::size_t at = utf8.rfind('@');
  if (at == std::string_view::npos) {
    if (utf8.find("..") != std::string_view::npos)
      return RowError{"der Bereich " + Quoted(utf8) + " nennt keine Reihe (etwa 1n..10n@E12)"};
    return KnownValue(window::Utf8ToWindows1252(utf8));
  }
  const std::string_view ends = utf8.substr(0, at);
  const std::size_t dots = ends.find("..");
  const Series* series = FindSeries(utf8.substr(at + 1));
  if (dots == std::string_view::npos || !series)
    return RowError{"ungültiger Bereich " + Quoted(utf8) + " (etwa 1n..10n@E12)"};
  return KnownValue(KnownRange{window::Utf8ToWindows1252(ends.substr(0, dots)),
                               window::Utf8ToWindows1252(ends.substr(dots + 2)), series});
}

// A range's ends as the reader gives them, and the message for the first
// end it rejects (none when both read). Throws FloatingPointFailure.
struct RangeEnds {
  Extended low, high;
  std::string message;
};
RangeEnds ReadEnds(const KnownRange& range) {
  const QuantityRead low = ReadQuantityValue(range.low);
  const QuantityRead high = ReadQuantityValue(range.high);
  const QuantityRead& rejected = low.value == 0 ? low : high;
  return {low.value, high.value, rejected.value == 0 ? RejectionMessage(rejected.position) : ""};
}

std::string QuotedRange(const KnownRange& range) { return Quoted(range.low + ".." + range.high); }

}  // namespace

std::string Quoted(std::string_view typed) { return "\u00bb" + std::string(typed) + "\u00ab"; }

void SplitLine(std::string_view line, std::vector<std::string_view>& tokens) {
  tokens.clear();
  std::size_t start = 0;
  for (std::size_t i = 0;; ++i) {
    const bool end = i == line.size() || line[i] == '#';
    if (end || line[i] == ' ' || line[i] == '\t' || line[i] == ';' || line[i] == '\r') {
      if (i > start) tokens.push_back(line.substr(start, i - start));
      start = i + 1;
    }
    if (end) return;
  }
}

std::optional<RowError> KnownsOf(const QuestionForm& form,
                                 const std::vector<std::string_view>& tokens,
                                 std::vector<KnownValue>& knowns) {
  std::array<std::optional<KnownValue>, Rows::MaxKnowns> values;
  int nextUnnamed = 0;
  for (const std::string_view token : tokens) {
    const std::size_t equals = token.find('=');
    int slot = -1;
    if (equals == std::string_view::npos) {
      while (nextUnnamed < form.knownCount && values[nextUnnamed]) ++nextUnnamed;
      if (nextUnnamed == form.knownCount)
        return RowError{"zu viele Werte (erwartet: " + KnownNames(form) + ")"};
      slot = nextUnnamed;
    } else {
      const std::string_view name = token.substr(0, equals);
      for (int i = 0; i < form.knownCount; ++i)
        if (SymbolOf(form.knowns[i]) == name) slot = i;
      if (slot < 0)
        return RowError{"unbekannte Gr\u00f6\u00dfe " + Quoted(name) +
                        " (erwartet: " + KnownNames(form) + ")"};
      if (values[slot]) return RowError{Quoted(name) + " ist zweimal angegeben"};
    }
    auto value = ValueOf(equals == std::string_view::npos ? token : token.substr(equals + 1));
    if (auto* error = std::get_if<RowError>(&value)) return *error;
    values[slot] = std::get<KnownValue>(std::move(value));
  }
  knowns.resize(form.knownCount);
  for (int i = 0; i < form.knownCount; ++i) {
    if (!values[i])
      return RowError{"es fehlt " + Quoted(SymbolOf(form.knowns[i])) +
                      " (erwartet: " + KnownNames(form) + ")"};
    knowns[i] = std::move(*values[i]);
  }
  return std::nullopt;
}

std::optional<RowError> CheckRanges(const std::vector<KnownValue>& knowns) {
  for (const KnownValue& known : knowns) {
    const auto* range = std::get_if<KnownRange>(&known);
    if (!range) continue;
    try {
      const RangeEnds ends = ReadEnds(*range);
      if (ends.message.empty() && ends.low > ends.high)
        return RowError{"der Bereich " + QuotedRange(*range) +
                        " ist umgekehrt: erst das kleinere Ende"};
    } catch (const FloatingPointFailure&) {
      // reported as the row's failure
    }
  }
  return std::nullopt;
}

std::optional<RowError> Rows::Start(const std::vector<KnownValue>& knowns) {
  started_ = finished_ = false;
  count_ = knowns.size();
  for (std::size_t i = 0; i < count_; ++i) {
    ranges_[i].reset();
    const auto* range = std::get_if<KnownRange>(&knowns[i]);
    if (!range) {
      texts_[i] = std::get<std::string>(knowns[i]);
      continue;
    }
    try {
      const RangeEnds ends = ReadEnds(*range);
      if (!ends.message.empty()) return RowError{ends.message};
      const std::optional<SeriesValue> first = NeighboursInSeries(*range->series, ends.low).above;
      if (!first || !(first->value <= ends.high))
        return RowError{"der Bereich " + QuotedRange(*range) +
                        " enth\u00e4lt keinen Wert der Reihe " + std::string(range->series->name)};
      ranges_[i] = Walk{range->series, first->position, ends.high, *first};
    } catch (const FloatingPointFailure& failure) {
      return RowError{std::string(failure.what()) + "."};
    }
  }
  return std::nullopt;
}

bool Rows::Next() {
  if (finished_) return false;
  if (started_) {
    // The odometer: the last range turns; one that passes its end starts
    // again and turns the one before it.
    int known = static_cast<int>(count_) - 1;
    for (; known >= 0; --known) {
      std::optional<Walk>& walk = ranges_[known];
      if (!walk) continue;
      const std::optional<SeriesValue> next =
          SeriesValueAt(*walk->series, tavelin::Next(*walk->series, walk->current.position));
      if (next && next->value <= walk->high) {
        walk->current = *next;
        break;
      }
      walk->current = *SeriesValueAt(*walk->series, walk->first);
    }
    if (known < 0) {
      finished_ = true;
      return false;
    }
  }
  started_ = true;
  for (std::size_t i = 0; i < count_; ++i)
    if (ranges_[i]) texts_[i] = ranges_[i]->current.text;
  return true;
}

}  // namespace tavelin::calc
