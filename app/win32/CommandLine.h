// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the Win32 program: --help and --version are answered
// on the console it was started from (or wherever its output is
// redirected), an unknown option with an error and the usage there too.
#pragma once

#include <optional>

// The exit status when the command line has been answered, or nothing when
// the window is to open: 0 after --help or --version, 2 for an unknown option.
std::optional<int> AnswerCommandLine(int argc, wchar_t* argv[]);
