// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version are answered in German on standard
// output, an unknown option with an error and the usage on standard error,
// all without a window system. Qt's own options (-platform, -style, ...) and
// anything else are left to the application object.
#pragma once

#include <optional>

// The exit status when the command line has been answered, or nothing when
// the window is to open: 0 after --help or --version, 2 for an unknown option.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
