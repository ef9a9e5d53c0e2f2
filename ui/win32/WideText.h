// SPDX-License-Identifier: GPL-3.0-or-later
// The shared layer's UTF-16 texts as Windows' wide strings, whose wchar_t is
// a UTF-16 code unit too.
#pragma once

#include <string>
#include <string_view>

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring Wide(std::u16string_view text) { return {text.begin(), text.end()}; }

inline std::u16string FromWide(std::wstring_view text) { return {text.begin(), text.end()}; }
