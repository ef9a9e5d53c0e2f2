// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of standard input, read in blocks into one buffer of fixed
// size: a line longer than the buffer is reported and skipped, so a batch
// of any length runs in constant memory.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/cli/Streams.h"

namespace tavelin::calc {

class LineReader {
 public:
  static constexpr std::size_t LongestLine = 64 * 1024;  // bytes, without its "\n"

  // `beforeWaiting` runs before a read that would wait for more input.
  LineReader(ByteInput& input, std::function<void()> beforeWaiting);

  enum class Outcome { Line, TooLong, End, ReadError };
  // The next line, without its "\n"; a last line without one counts too.
  //   "4,7u 2,2n\n1u 1n" -> Line "4,7u 2,2n", Line "1u 1n", End
  Outcome Next(std::string_view& line);

 private:
  ByteInput& input_;
  std::function<void()> beforeWaiting_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0, end_ = 0;
  bool ended_ = false;
  bool skipping_ = false;  // inside a line that was too long
};

}  // namespace tavelin::calc
