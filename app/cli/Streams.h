// SPDX-License-Identifier: GPL-3.0-or-later
// The byte streams tavelin-calc reads and writes, so that its logic runs
// between the process's standard streams as between strings in a test.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tavelin::calc {

class ByteInput {
 public:
  virtual ~ByteInput() = default;
  // Reads up to `size` bytes: their count, 0 at the end of the input, or -1
  // for a read error, which `error` then describes.
  virtual std::ptrdiff_t Read(char* buffer, std::size_t size) = 0;
  // Whether a read would wait now: a pipe or a terminal with nothing in it.
  virtual bool WouldWait() const { return false; }
  std::string error;
};

class ByteOutput {
 public:
  virtual ~ByteOutput() = default;
  // Writes all of `bytes`; false for a write error, which `error` then
  // describes.
  virtual bool Write(std::string_view bytes) = 0;
  std::string error;
};

// The process's standard input, output and error, unbuffered.
ByteInput& StandardInput();
// A file to read (its name in UTF-8), or none with `error` saying why.
std::unique_ptr<ByteInput> OpenInputFile(const std::string& name, std::string& error);
ByteOutput& StandardOutput();
ByteOutput& StandardError();

}  // namespace tavelin::calc
