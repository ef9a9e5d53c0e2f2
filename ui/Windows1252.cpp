// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Windows1252.h"

#include <QList>
#include <array>

namespace {

// The code points of bytes 80 to 9F hex; 0 where the code page leaves the
// byte undefined and it maps to the C1 control of the same number.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ToByte(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<char>(codePoint);
  for (std::size_t i = 0; i < HighControlBlock.size(); ++i) {
    const char32_t mapped = HighControlBlock[i] != 0 ? HighControlBlock[i] : 0x80 + i;
    if (mapped == codePoint) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string ToWindows1252(const QString& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const char32_t codePoint : text.toUcs4()) bytes += ToByte(codePoint);
  return bytes;
}
