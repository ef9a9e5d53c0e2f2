// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, in which the design's texts are, as Windows' wide strings and back.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Converts between UTF-8 and UTF-16 by filling a buffer of worst-case size and cutting it to the
// count Windows returns, so empty input gives an empty string.
inline std::wstring WideFromUtf8(std::string_view utf8) {
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

inline std::string Utf8FromWide(std::wstring_view wide) {
  // A UTF-16 unit takes at most three bytes; a surrogate pair takes four for two units.
  std::string utf8(wide.size() * 3, '\0');
  utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(),
                                                           static_cast<int>(wide.size()), utf8.data(),
                                                           static_cast<int>(utf8.size()), nullptr, nullptr)));
  return utf8;
}
