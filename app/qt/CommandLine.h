// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version are answered in German on standard
// output, an unknown option with an error and the usage on standard error,
// all without a window system. --entwurf opens the Entwurf window. Qt's own options (-platform, -style, ...) and
// anything else are left to the application object.
#pragma once

#include <optional>
#include <string>

struct CommandLine {
  // The exit status when the command line has been answered: 0 after
  // --help or --version, 2 for an unknown option. Nothing when a window
  // is to open.
  std::optional<int> status;
  // --entwurf [LINK]: the Entwurf window instead of the calculator, in
  // the state of a page's Entwurf link (the address or its query).
  bool entwurf = false;
  std::string link;
};

CommandLine AnswerCommandLine(int argc, char* argv[]);
