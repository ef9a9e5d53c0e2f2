// SPDX-License-Identifier: GPL-3.0-or-later
// Field texts travel to the core as Windows-1252 bytes, one byte per
// character, so that positions in messages count what the user sees.
#pragma once

#include <QString>
#include <string>

// Each code point becomes its Windows-1252 byte, or "?" where it has none:
//   "2,2n" -> "2,2n";  "µ5" -> "\xB5" "5";  "€" -> "\x80";  "😀" -> "?"
std::string ToWindows1252(const QString& text);
