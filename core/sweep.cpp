// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sweep.h"

#include "core/field_text.h"
#include "core/quantity.h"
#include "core/windows1252.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

// What a byte is to the splitting of a line: a separator, the start of a
// comment, a point (two make a range), a byte that may make a token more
// than a field text ("=", "@" and anything not ASCII), or plain.
enum class ByteKind : unsigned char { Plain, Separator, Comment, Point, Special };
constexpr std::array<ByteKind, 256> ByteKinds = [] {
  std::array<ByteKind, 256> kinds{};
  for (const char c : {' ', '\t', ';', '\r'})
    kinds[static_cast<unsigned char>(c)] = ByteKind::Separator;
  kinds['#'] = ByteKind::Comment;
  kinds['.'] = ByteKind::Point;
  for (const char c : {'=', '@'}) kinds[static_cast<unsigned char>(c)] = ByteKind::Special;
  for (int byte = 0x80; byte < 0x100; ++byte) kinds[byte] = ByteKind::Special;
  return kinds;
}();

std::string KnownNames(const QuestionForm& form) {
  std::string names;
  for (int i = 0; i < form.knownCount; ++i)
    names += (i ? " " : "") + std::string(SymbolOf(form.knowns[i]));
  return names;
}

// Sets `known` to the value a token gives for `quantity`: "1n..10n@E12" is
// a range, anything else a value for the reader, as a datasheet may print
// it. A text reuses the string already there, so a batch's rows allocate
// nothing.
std::optional<RowError> SetValue(std::string_view utf8, Quantity quantity, KnownValue& known) {
  bool marked = false;  // holds "@" or ".."
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    marked = marked || c == '@' || (c == '.' && i + 1 < utf8.size() && utf8[i + 1] == '.');
  }
  if (!marked) {
    KnownText* text = std::get_if<KnownText>(&known);
    if (!text) text = &known.emplace<KnownText>();
    AssignFieldText(utf8, quantity, text->field);
    text->typed.assign(utf8);
    return std::nullopt;
  }
  const std::size_t at = utf8.rfind('@');
  if (at == std::string_view::npos)
    return RowError{std::string(SymbolOf(quantity)) + ": der Bereich " + Quoted(utf8) +
                    " nennt keine Reihe (etwa 1n..10n@E12)"};
  const std::string_view ends = utf8.substr(0, at);
  const std::size_t dots = ends.find("..");
  const Series* series = FindSeries(utf8.substr(at + 1));
  if (dots == std::string_view::npos || !series)
    return RowError{std::string(SymbolOf(quantity)) + ": ung\u00fcltiger Bereich " + Quoted(utf8) +
                    " (etwa 1n..10n@E12)"};
  known = KnownRange{FieldText(ends.substr(0, dots), quantity),
                     FieldText(ends.substr(dots + 2), quantity), series, std::string(ends)};
  return std::nullopt;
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
  const std::string name = range.name.empty() ? "" : std::string(range.name) + ": ";
  return {low.value, high.value,
          rejected.value == 0 ? name + RejectionMessage(rejected.position) : ""};
}

// How a range's messages begin: "C: der Bereich »1n..10n«".
std::string RangeOpening(const KnownRange& range) {
  return (range.name.empty() ? "" : std::string(range.name) + ": ") + "der Bereich " +
         Quoted(range.typed);
}

// A range whose ends read, the lower one last: a usage error.
std::optional<RowError> Reversed(const KnownRange& range, const RangeEnds& ends) {
  if (!ends.message.empty() || !(ends.low > ends.high)) return std::nullopt;
  return RowError{RangeOpening(range) + " ist umgekehrt: erst das kleinere Ende"};
}

// Why a range cannot be walked before it is read any further: it starts at
// 0 (read as the window reads a zero, at position 0) or below, or it
// reaches infinity, where no series has values.
std::optional<RowError> OutsideEverySeries(const KnownRange& range) {
  const std::string opening = RangeOpening(range);
  const QuantityRead low = ReadQuantityValue(range.low);
  if (low.value < 0 || (low.value == 0 && low.position == 0))
    return RowError{opening + " beginnt nicht \u00fcber 0; eine Reihe hat nur Werte \u00fcber 0"};
  if (low.value == Infinity || ReadQuantityValue(range.high).value == Infinity)
    return RowError{opening + " reicht bis unendlich; eine Reihe hat nur endliche Werte"};
  return std::nullopt;
}

}  // namespace

std::string Quoted(std::string_view typed) { return "\u00bb" + std::string(typed) + "\u00ab"; }

bool SplitLine(std::string_view line, std::vector<std::string_view>& tokens) {
  tokens.clear();
  bool plain = true;
  std::size_t start = 0, i = 0;
  for (; i < line.size(); ++i) {
    const ByteKind kind = ByteKinds[static_cast<unsigned char>(line[i])];
    if (kind == ByteKind::Plain) continue;
    if (kind == ByteKind::Comment) break;
    if (kind == ByteKind::Separator) {
      if (i > start) tokens.push_back(line.substr(start, i - start));
      start = i + 1;
    } else if (kind == ByteKind::Point) {
      plain = plain && !(i + 1 < line.size() && line[i + 1] == '.');
    } else {
      plain = false;
    }
  }
  if (i > start) tokens.push_back(line.substr(start, i - start));
  return plain;
}

std::optional<RowError> KnownsOf(const QuestionForm& form,
                                 const std::vector<std::string_view>& tokens,
                                 std::vector<KnownValue>& knowns) {
  std::array<bool, Rows::MaxKnowns> given{};
  knowns.resize(form.knownCount);
  // Each empty until given, so that a row that fails holds only what was.
  for (KnownValue& known : knowns) {
    if (KnownText* text = std::get_if<KnownText>(&known)) {
      text->field.clear();
      text->typed.clear();
    } else {
      known = KnownText{};
    }
  }
  int nextUnnamed = 0;
  int lastSlot = -1;  // the slot of the last value, which a unit may follow
  std::string_view lastValue;
  for (const std::string_view token : tokens) {
    const std::size_t equals = token.find('=');
    int slot = -1;
    if (equals == std::string_view::npos && lastSlot >= 0 &&
        std::holds_alternative<KnownText>(knowns[lastSlot]) &&
        IsUnitOf(token, form.knowns[lastSlot])) {
      const std::string joined = std::string(lastValue) + " " + std::string(token);
      if (std::optional<RowError> error = SetValue(joined, form.knowns[lastSlot], knowns[lastSlot]))
        return error;
      lastSlot = -1;
      continue;
    }
    if (equals == std::string_view::npos) {
      while (nextUnnamed < form.knownCount && given[nextUnnamed]) ++nextUnnamed;
      if (nextUnnamed == form.knownCount)
        return RowError{"zu viele Werte (erwartet: " + KnownNames(form) + ")"};
      slot = nextUnnamed;
    } else {
      const std::string_view name = token.substr(0, equals);
      for (int i = 0; i < form.knownCount; ++i)
        if (SymbolOf(form.knowns[i]) == name) slot = i;
      if (slot < 0)
        return RowError{"unbekannte Größe " + Quoted(name) + " (erwartet: " + KnownNames(form) +
                        ")"};
      if (given[slot]) return RowError{Quoted(name) + " ist zweimal angegeben"};
    }
    given[slot] = true;
    const std::string_view value =
        equals == std::string_view::npos ? token : token.substr(equals + 1);
    if (std::optional<RowError> error = SetValue(value, form.knowns[slot], knowns[slot]))
      return error;
    lastSlot = slot;
    lastValue = value;
    if (auto* range = std::get_if<KnownRange>(&knowns[slot]))
      range->name = SymbolOf(form.knowns[slot]);
  }
  for (int i = 0; i < form.knownCount; ++i) {
    if (!given[i] && i >= form.knownCount - form.optionalCount) {
      knowns[i] = KnownText{"1", "1"};
      continue;
    }
    if (!given[i])
      return RowError{"es fehlt " + Quoted(SymbolOf(form.knowns[i])) +
                      " (erwartet: " + KnownNames(form) + ")"};
  }
  return std::nullopt;
}

std::optional<RowError> CheckRanges(const std::vector<KnownValue>& knowns) {
  for (const KnownValue& known : knowns) {
    const auto* range = std::get_if<KnownRange>(&known);
    if (!range) continue;
    try {
      if (std::optional<RowError> error = OutsideEverySeries(*range)) return error;
      if (std::optional<RowError> error = Reversed(*range, ReadEnds(*range))) return error;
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
      texts_[i] = std::get<KnownText>(knowns[i]).field;
      typed_[i] = std::get<KnownText>(knowns[i]).typed;
      continue;
    }
    try {
      if (std::optional<RowError> error = OutsideEverySeries(*range)) return error;
      const RangeEnds ends = ReadEnds(*range);
      if (!ends.message.empty()) return RowError{ends.message};
      if (std::optional<RowError> error = Reversed(*range, ends)) return error;
      const std::optional<SeriesValue> first = NeighboursInSeries(*range->series, ends.low).above;
      if (!first || !(first->value <= ends.high))
        return RowError{RangeOpening(*range) + " enth\u00e4lt keinen Wert der Reihe " +
                        std::string(range->series->name)};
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
    if (ranges_[i]) texts_[i] = typed_[i] = ranges_[i]->current.text;
  return true;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
