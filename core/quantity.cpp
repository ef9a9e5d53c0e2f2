// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/quantity.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string>

#include "core/decimal.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

// What each byte is to the reader: the index in Prefixes of a prefix
// letter, Comma, or Plain for everything else.
constexpr signed char Plain = -1, Comma = -2;
constexpr std::array<signed char, 256> ByteKinds = [] {
  std::array<signed char, 256> kinds{};
  kinds.fill(Plain);
  for (std::size_t i = 0; i < Prefixes.size(); ++i)
    kinds[static_cast<unsigned char>(Prefixes[i].letter)] = static_cast<signed char>(i);
  kinds[static_cast<unsigned char>(',')] = Comma;
  return kinds;
}();

int KindOf(char c) { return ByteKinds[static_cast<unsigned char>(c)]; }

}  // namespace

// The reader turns a final prefix letter into the factor. Otherwise the
// first of each prefix letter inside the text becomes a decimal point, and
// the letter latest in Prefixes gives the factor. Then the first comma
// becomes a point, and without a final letter the second one too. One scan
// finds every place to change; a text with none is parsed as it stands.
QuantityRead ReadQuantityValue(std::string_view text) {
  fpu::Scope scope;
  Extended factor = 1;
  std::string_view number = text;
  const int suffix = text.empty() ? Plain : std::max(KindOf(text.back()), int{Plain});
  if (suffix >= 0) {
    factor = Prefixes[suffix].factor;
    number.remove_suffix(1);
  }
  const std::size_t commasChanged = suffix >= 0 ? 1 : 2;

  std::array<std::size_t, Prefixes.size() + 2> points;
  std::size_t pointCount = 0, commas = 0;
  unsigned lettersSeen = 0;
  int latestLetter = -1;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const int kind = KindOf(number[i]);
    if (kind == Plain) continue;
    if (kind == Comma) {
      if (commas < commasChanged) points[pointCount++] = i;
      ++commas;
      continue;
    }
    const int letter = kind;
    if (suffix >= 0 || (lettersSeen & (1u << letter)) != 0) continue;
    lettersSeen |= 1u << letter;
    points[pointCount++] = i;
    latestLetter = std::max(latestLetter, letter);
  }
  if (latestLetter >= 0) factor = Prefixes[latestLetter].factor;

  ParsedDecimal parsed;
  if (pointCount == 0) {
    parsed = ParseDecimal(number);
  } else {
    std::string changed(number);
    for (std::size_t i = 0; i < pointCount; ++i) changed[points[i]] = '.';
    parsed = ParseDecimal(changed);
  }
  // A product that underflows to zero is no value either, and is reported
  // like a text that reads as zero, so that 0 always comes with a message.
  const Extended value = parsed.position == 0 ? fpu::Checked(parsed.value * factor) : 0;
  if (value == 0) return {0, parsed.position};
  return {value, 0};
}

std::string RejectionMessage(int position) {
  std::string message;
  AppendRejectionMessage(position, message);
  return message;
}

void AppendRejectionMessage(int position, std::string& out) {
  char digits[12];  // an int's
  const char* end = std::to_chars(std::begin(digits), std::end(digits), position).ptr;
  out.append("Error, invalid input data [")
      .append(digits, static_cast<std::size_t>(end - digits))
      .append("] !");
}

Extended ReadQuantity(std::string_view text, const MessageFunction& showMessage) {
  const QuantityRead read = ReadQuantityValue(text);
  if (read.value == 0) showMessage(RejectionMessage(read.position));
  return read.value;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
