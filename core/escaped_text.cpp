// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/escaped_text.h"

#include <algorithm>

namespace tavelin {

std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;  // no surrogates
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  }
  if (length == 0 || text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

void AppendEscapedText(std::string_view bytes, std::string& out) {
  static constexpr char Hex[] = "0123456789abcdef";
  while (!bytes.empty()) {
    // The run of printable ASCII up to the next byte that needs care.
    std::size_t plain = 0;
    while (plain < bytes.size() && bytes[plain] >= 0x20 && bytes[plain] < 0x7F) ++plain;
    out.append(bytes.substr(0, plain));
    bytes.remove_prefix(plain);
    if (bytes.empty()) break;
    const auto byte = static_cast<unsigned char>(bytes[0]);
    // A character stays; a C1 control (U+0080 to U+009F) is escaped like
    // the C0 controls, all its bytes.
    const std::size_t sequence = byte >= 0x80 ? Utf8SequenceLength(bytes) : 0;
    const bool control =
        sequence == 2 && byte == 0xC2 && static_cast<unsigned char>(bytes[1]) < 0xA0;
    if (sequence != 0 && !control) {
      out.append(bytes.substr(0, sequence));
    } else {
      for (const char each : bytes.substr(0, std::max<std::size_t>(sequence, 1))) {
        const auto escaped = static_cast<unsigned char>(each);
        out.append("\\x").append(1, Hex[escaped >> 4]).append(1, Hex[escaped & 0xF]);
      }
    }
    bytes.remove_prefix(std::max<std::size_t>(sequence, 1));
  }
}

std::string EscapedText(std::string_view bytes) {
  std::string out;
  AppendEscapedText(bytes, out);
  return out;
}

}  // namespace tavelin
