// SPDX-License-Identifier: GPL-3.0-or-later
// Field texts travel to the core as Windows-1252 bytes, one byte per
// character, so that positions in messages count what the user sees; what
// the core writes comes back the same way. Both front ends hold their texts
// in UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace tavelin {

// Each character becomes its Windows-1252 byte, or "?" where it has none (a
// pair of surrogates is one character; a lone surrogate is none):
//   u"2,2n" -> "2,2n";  u"µ5" -> "\xB5" "5";  u"€" -> "\x80";  u"😀" -> "?"
std::string ToWindows1252(std::u16string_view text);

// The same from UTF-8; a byte that starts no valid sequence is one character
// without a byte in the code page:
//   "4,7\xC2\xB5" -> "4,7\xB5";  "\xE2\x82\xAC" -> "\x80";  "\xFF" -> "?"
std::string Utf8ToWindows1252(std::string_view utf8);

// Each byte becomes its character; the five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D hex) become the C1 controls of their number:
//   "\x80" -> u"€";  "87.243 MHz" -> u"87.243 MHz"
std::u16string FromWindows1252(std::string_view bytes);

// The same as UTF-8:  "4,7\xB5" -> "4,7\xC2\xB5";  "\x80" -> "\xE2\x82\xAC"
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace tavelin
