// SPDX-License-Identifier: GPL-3.0-or-later
// tavelin-calc itself, between its streams: the command line in, the rows
// out as they are computed, the failures on the error stream.
#pragma once

#include <string>
#include <vector>

#include "app/cli/Streams.h"

namespace tavelin::calc {

// Runs tavelin-calc with the arguments after its name (UTF-8) and gives its
// exit status: 0 when every row was computed, 1 when any failed (each
// failure also on `errors`, in one line with the number of its input line),
// or when reading the input or writing the output failed, which ends the
// run at once; 2 for a command line it cannot run (with a short usage
// line). `input` is read only for "-", one row per line, in constant
// memory. Output is written in large pieces, and before any read that
// would wait, so that a program on the other end of two pipes gets each
// answer as soon as it is computed.
//   {"f", "L=4,7u", "C=2,2n"} -> "1.565 MHz\n", 0
int RunCalculator(const std::vector<std::string>& arguments, ByteInput& input, ByteOutput& output,
                  ByteOutput& errors);

// tavelin-calc between strings, for a program that shows what it writes:
// no input, the output and the errors kept whole.
//   {"f", "L=4,7u", "C=2,2n"} -> {0, "1.565 MHz\n", ""}
struct CalculatorRun {
  int status;
  std::string output, errors;
};
CalculatorRun RunCalculator(const std::vector<std::string>& arguments);

}  // namespace tavelin::calc
