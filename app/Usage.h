// SPDX-License-Identifier: GPL-3.0-or-later
// What `Tavelin --help` says on every platform, in UTF-8; each front end
// names its own extra options around it.
#pragma once

inline constexpr const char* UsageDescription =
    "Berechnet die Induktivit\u00e4t einer Zylinderspule und die Resonanzfrequenz\n"
    "eines LC-Schwingkreises. Ohne Option \u00f6ffnet Tavelin sein Fenster.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe an\n"
    "  -v, --version  zeigt die Version an\n";

// The start of the error for an option the program does not know, before
// the option as it was typed in guillemets.
inline constexpr const char* UnknownOption = "unbekannte Option";
