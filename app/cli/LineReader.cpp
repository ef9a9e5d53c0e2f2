// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/LineReader.h"

#include <cstring>

namespace tavelin::calc {
namespace {

// A longest line and its "\n" fill the buffer exactly.
constexpr std::size_t Capacity = LineReader::LongestLine + 1;

}  // namespace

LineReader::LineReader(ByteInput& input, std::function<void()> beforeWaiting)
    : input_(input),
      beforeWaiting_(std::move(beforeWaiting)),
      buffer_(std::make_unique<char[]>(Capacity)) {}

// `line` points into the buffer, so it holds only until the next call, which may move or overwrite
// those bytes.
LineReader::Outcome LineReader::Next(std::string_view& line) {
  for (;;) {
    char* const start = buffer_.get() + begin_;
    if (const void* newline = std::memchr(start, '\n', end_ - begin_)) {
      const std::size_t length =
          static_cast<std::size_t>(static_cast<const char*>(newline) - start);
      line = {start, length};
      begin_ += length + 1;
      // While skipping, this newline ends the overlong line. It is reported only now, once per
      // line, which keeps the caller's line numbers in step with the input.
      if (!skipping_) return Outcome::Line;
      skipping_ = false;
      return Outcome::TooLong;
    }
    if (ended_) {
      if (begin_ == end_ && !skipping_) return Outcome::End;
      line = {start, end_ - begin_};
      begin_ = end_;
      if (!skipping_) return Outcome::Line;
      skipping_ = false;
      return Outcome::TooLong;
    }
    // 65537 bytes without a newline: the line is longer than LongestLine.
    if (end_ - begin_ == Capacity) {
      skipping_ = true;  // the rest of this line is read and dropped
      begin_ = end_ = 0;
    }
    // Moves the unfinished line to the front. The read below then has room for at least one byte,
    // so a count of 0 can only mean the end of input.
    std::memmove(buffer_.get(), start, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (input_.WouldWait()) beforeWaiting_();
    const std::ptrdiff_t count = input_.Read(buffer_.get() + end_, Capacity - end_);
    if (count < 0) return Outcome::ReadError;
    if (count == 0) ended_ = true;
    end_ += static_cast<std::size_t>(count);
  }
}

}  // namespace tavelin::calc
