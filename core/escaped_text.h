// SPDX-License-Identifier: GPL-3.0-or-later
// What the program writes of bytes it was given, the same in every place
// but JSON: valid UTF-8 as it is, every control character (C0 and C1) and
// every byte that starts no valid UTF-8 sequence as \xHH, so that nothing typed into a
// row can move a terminal's cursor, break a table's line or leave a file
// that is not UTF-8.
//   "4,7\xB5" -> "4,7\\xb5";  "a\tb" -> "a\\x09b";  "4,7µ" (UTF-8) -> "4,7µ"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavelin {

void AppendEscapedText(std::string_view bytes, std::string& out);
std::string EscapedText(std::string_view bytes);

// The length of the valid UTF-8 sequence of two to four bytes at the start
// of `text`, or 0.
std::size_t Utf8SequenceLength(std::string_view text);

}  // namespace tavelin
