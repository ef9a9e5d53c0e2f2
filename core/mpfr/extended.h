// SPDX-License-Identifier: GPL-3.0-or-later
// Extended emulated with GNU MPFR: the value is kept as its 80-bit encoding,
// and each operation rounds once to 64 bits in the x87 exponent range (with
// denormals), as the x87 unit does with every exception masked. NaNs, their
// payloads and the invalid encodings follow the x87 rules. The failure flags
// are MPFR's overflow, divide-by-zero and NaN flags.
#pragma once

#define TAVELIN_BACKEND mpfr

#include "core/encoded_extended.h"

namespace tavelin::inline mpfr::fpu {

// Sets MPFR's exponent range to the x87 one for its lifetime, when the
// caller's differs, and gives the caller's back when it ends.
class Scope {
 public:
  Scope() noexcept;
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  long callersMinimum_;
  long callersMaximum_;
};

}  // namespace tavelin::inline mpfr::fpu
