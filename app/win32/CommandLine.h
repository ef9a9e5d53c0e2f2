// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the Win32 program: --help and --version are answered
// on the console it was started from (or wherever its output is
// redirected), an unknown option with an error and the usage there too.
#pragma once

#include <optional>
#include <string>

struct CommandLine {
  // The exit status when the command line has been answered: 0 after
  // --help or --version, 2 for an unknown option. Nothing when a window
  // is to open.
  std::optional<int> status;
  // --entwurf [LINK]: the Entwurf window instead of the calculator, in
  // the state of a page's Entwurf link (UTF-8).
  bool entwurf = false;
  std::string link;
};

CommandLine AnswerCommandLine(int argc, wchar_t* argv[]);
