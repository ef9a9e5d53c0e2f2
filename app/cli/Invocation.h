// SPDX-License-Identifier: GPL-3.0-or-later
// What tavelin-calc is asked to do: the command line taken apart, every
// known as the user wrote it, checked against the command before any row
// is computed.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/design.h"
#include "core/row_writer.h"
#include "core/sweep.h"

namespace tavelin::calc {

struct Invocation {
  const QuestionForm* form = nullptr;
  CoilModel model = CoilModel::Simple;
  Mounting mounting = Mounting::Free;  // --mount, for srf and Q
  const Series* series = nullptr;     // --series
  const DisplayUnit* unit = nullptr;  // --unit
  bool raw = false;
  Format format = Format::Text;
  bool batch = false;  // the knowns come a row per line from the inputs
  std::vector<std::string> inputs;  // files, in order; "-" is standard input
  std::vector<KnownValue> knowns;   // otherwise, in the command's order
};

// --help and --version, answered before anything else.
enum class Request { Help, Version };

// A command line tavelin-calc cannot run; the message says why, in German.
struct UsageError {
  std::string message;
};

// Reads the arguments after the program's name (UTF-8) as GNU tools do:
// options may stand anywhere ("--unit=nF" or "--unit nF"), a long option by
// any prefix that names only it ("--form=json"), short ones together
// ("-hv"), their values in any ASCII case; "--" ends them. After the
// command stand the knowns, or "-" and files whose rows to read: operands
// none of which is a value, a name=value or a range.
//   {"f", "L=4,7u", "C=2,2n"}            -> f with two knowns
//   {"--series=E12", "C", "f=7,1M", "L=10u"} -> C, rounded to E12
//   {"coil", "-", "--model=nagaoka"}      -> coil from standard input
//   {"f", "in.txt", "-"}                   -> f from in.txt, then standard input
//   {"x"}                                 -> UsageError "unbekannter Befehl »x«"
std::variant<Invocation, Request, UsageError> ParseCommandLine(
    const std::vector<std::string>& arguments);

}  // namespace tavelin::calc
