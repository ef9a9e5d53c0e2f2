// SPDX-License-Identifier: GPL-3.0-or-later
// Names a user types, compared as the window compares a typed unit with
// its selector's entries: ASCII letters in either case alike.
#pragma once

#include <string_view>

namespace tavelin {

//   EqualIgnoringAsciiCase("e12", "E12") -> true;  ("mohm", "MOhm") -> true
inline bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace tavelin
