// SPDX-License-Identifier: GPL-3.0-or-later
// Extended computed in software with integer arithmetic alone: the value is
// kept as its 80-bit encoding, and each operation computes the exact result
// (or enough of it to round) and rounds once to 64 bits in the x87 exponent
// range, with denormals, as the x87 unit does with every exception masked.
// NaNs, their payloads and the invalid encodings follow the x87 rules. For
// targets with neither an x87 unit nor GNU MPFR, such as WebAssembly.
#pragma once

#define TAVELIN_BACKEND soft

#include "core/encoded_extended.h"

namespace tavelin::inline soft::fpu {

// The arithmetic has no environment of its own: rounding and range are
// fixed, and the failure flags belong to this library alone. (Not trivial,
// so that a Scope that does nothing is not an unused variable.)
class Scope {
 public:
  Scope() noexcept {}
  ~Scope() {}
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

}  // namespace tavelin::inline soft::fpu
