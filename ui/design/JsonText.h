// SPDX-License-Identifier: GPL-3.0-or-later
// Texts as JSON strings, for the pages' module: quotes, backslashes and
// control characters escaped; UTF-8 stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace tavelin::design {

inline void AppendJsonText(std::string_view text, std::string& out) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.append(1, '\\').append(1, c);
    } else if (byte < 0x20 || byte == 0x7F) {
      out.append("\\u00").append(1, Hex[byte >> 4]).append(1, Hex[byte & 0xF]);
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace tavelin::design
