// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field_text.h"

#include "core/ascii.h"
#include "core/quantity.h"
#include "core/windows1252.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

bool IsPrefixLetter(char c) {
  for (const Prefix& prefix : Prefixes)
    if (prefix.letter == c) return true;
  return false;
}

// The length of the unit that ends `text`, or 0: the quantity's own unit in
// any ASCII case ("nF", "nf", "Mhz" as the window's selectors spell it), a
// length's m only as printed and after a prefix letter.
std::size_t UnitAtEnd(std::string_view text, Quantity quantity) {
  const std::string_view unit = InfoOf(quantity).unit;
  if (unit.empty() || text.size() <= unit.size()) return 0;
  const std::string_view end = text.substr(text.size() - unit.size());
  const bool named = unit == "m" ? end == unit : EqualIgnoringAsciiCase(end, unit);
  if (!named) return 0;
  if (unit == "m" && !IsPrefixLetter(text[text.size() - 2])) return 0;
  return unit.size();
}

// Each µ, micro sign or Greek mu, as u.
std::string WithMicroAsU(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const std::string_view pair = utf8.substr(i, 2);
    if (pair == "\xC2\xB5" || pair == "\xCE\xBC") {
      text += 'u';
      ++i;
    } else {
      text += utf8[i];
    }
  }
  return text;
}

}  // namespace

void AssignFieldText(std::string_view utf8, Quantity quantity, std::string& text) {
  bool ascii = true;
  for (const char c : utf8) ascii = ascii && (c & 0x80) == 0;
  std::string withU;
  if (!ascii) {
    withU = WithMicroAsU(utf8);
    utf8 = withU;
  }
  std::string_view value = utf8, prefix;
  if (const std::size_t unit = UnitAtEnd(utf8, quantity)) {
    value.remove_suffix(unit);
    if (IsPrefixLetter(value.back())) {
      prefix = value.substr(value.size() - 1);
      value.remove_suffix(1);
    }
    // One space between the number and its prefix or unit.
    if (value.size() > 1 && value.back() == ' ') value.remove_suffix(1);
  }
  if (ascii) {
    text.assign(value).append(prefix);
  } else {
    text = Utf8ToWindows1252(value);
    text.append(prefix);
  }
}

bool EndsWithUnit(std::string_view text, Quantity quantity) {
  return UnitAtEnd(text, quantity) > 0;
}

bool IsUnitOf(std::string_view token, Quantity quantity) {
  const std::string_view unit = InfoOf(quantity).unit;
  // Most tokens are values, whose last character is no unit's.
  if (unit.empty() || token.empty() || token.size() > unit.size() + 2 ||
      (token.back() | 0x20) != (unit.back() | 0x20))
    return false;
  const std::string text = WithMicroAsU("1" + std::string(token));
  const std::size_t length = UnitAtEnd(text, quantity);
  const std::size_t before = text.size() - length;
  return length > 0 && (before == 1 || (before == 2 && IsPrefixLetter(text[1])));
}

std::string FieldText(std::string_view utf8, Quantity quantity) {
  std::string text;
  AssignFieldText(utf8, quantity, text);
  return text;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
