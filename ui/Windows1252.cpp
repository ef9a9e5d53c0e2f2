// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Windows1252.h"

#include <algorithm>
#include <array>

namespace tavelin::window {

namespace {

// The characters of bytes 80 to 9F hex, with the undefined ones mapped to
// the C1 control of the same number.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

char ToByte(char16_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
    return static_cast<char>(character);
  const auto* mapped = std::find(HighControlBlock.begin(), HighControlBlock.end(), character);
  if (mapped != HighControlBlock.end())
    return static_cast<char>(0x80 + (mapped - HighControlBlock.begin()));
  return '?';
}

}  // namespace

std::string ToWindows1252(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;  // a character beyond the code page's reach
      bytes += '?';
    } else {
      bytes += IsHighSurrogate(unit) || IsLowSurrogate(unit) ? '?' : ToByte(unit);
    }
  }
  return bytes;
}

std::u16string FromWindows1252(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    text += value >= 0x80 && value < 0xA0 ? HighControlBlock[value - 0x80] : char16_t{value};
  }
  return text;
}

}  // namespace tavelin::window
