// SPDX-License-Identifier: GPL-3.0-or-later
// The value type of every calculation and its floating-point environment.
//
// `Extended` is the 80-bit x87 extended format: 64-bit significand with an
// explicit integer bit, 15-bit exponent biased by 16383. Arithmetic rounds to
// nearest (ties to even) at 64 bits, in the format's exponent range, with
// tiny results rounded once into the denormal range. Invalid operation,
// division by zero and overflow are failures; underflow, denormal operands
// and inexact results are ignored.
//
// Three backends provide it, chosen by CMake (TAVELIN_EXTENDED): the x87
// unit itself, GNU MPFR emulating it bit for bit, or integer arithmetic of
// our own (soft) emulating it bit for bit. Each backend header gives, in
// namespace tavelin, inline namespace TAVELIN_BACKEND (so that all can be
// linked into one test program):
//   class Extended                 +, -, *, / and unary -, built from integers;
//                                  ==, != are quiet, <, <=, >, >= signal on NaNs
//   Extended Sqrt(Extended)
//   std::int64_t RoundToInt64(Extended)   to nearest, ties to even; NaN, infinity
//                                  or out of range: invalid, INT64_MIN
//   constexpr Extended FromEncoding(Encoding80) noexcept
//   Encoding80 EncodingOf(Extended) noexcept
//   fpu::Scope                     the calculation environment for its lifetime
//   fpu::Begin(operands...)        forget failure flags left by others
//   fpu::Checked(value)            throw the failure of the steps that made value
//   fpu::FailureFlagsSet()         whether a failure flag is pending
//
// Arithmetic on Extended runs inside an fpu::Scope; every entry of the core
// opens one, whatever environment the caller left, and hands the caller's
// back when it returns or throws.
#pragma once

#include <cstdint>
#include <exception>

namespace tavelin {

// The 80-bit encoding: sign in bit 15 and biased exponent in bits 0-14 of
// `signAndExponent`; `significand` with its explicit integer bit 63.
struct Encoding80 {
  std::uint16_t signAndExponent;
  std::uint64_t significand;

  friend constexpr bool operator==(const Encoding80&, const Encoding80&) = default;
};

enum class FloatingPointFailureKind { InvalidOperation, DivisionByZero, Overflow };

// Thrown by the operation that failed; what() is the message the error box
// shows, in UTF-8 and without a final ".":
//   InvalidOperation -> "Ungültige Gleitkommaoperation"
//   DivisionByZero   -> "Gleitkommadivision durch Null"
//   Overflow         -> "Gleitkommaüberlauf"
// By the time it is thrown the failure flags are cleared, so the next
// calculation starts clean.
class FloatingPointFailure : public std::exception {
 public:
  explicit FloatingPointFailure(FloatingPointFailureKind kind) noexcept : kind_(kind) {}
  FloatingPointFailureKind kind() const noexcept { return kind_; }
  const char* what() const noexcept override {
    switch (kind_) {
      case FloatingPointFailureKind::InvalidOperation: return "Ungültige Gleitkommaoperation";
      case FloatingPointFailureKind::DivisionByZero: return "Gleitkommadivision durch Null";
      case FloatingPointFailureKind::Overflow: break;
    }
    return "Gleitkommaüberlauf";
  }

 private:
  FloatingPointFailureKind kind_;
};

// When several failure flags are pending, the most serious one is reported.
inline FloatingPointFailureKind MostSeriousFailure(bool invalid, bool divisionByZero) noexcept {
  return invalid          ? FloatingPointFailureKind::InvalidOperation
         : divisionByZero ? FloatingPointFailureKind::DivisionByZero
                          : FloatingPointFailureKind::Overflow;
}

}  // namespace tavelin

#if defined(TAVELIN_EXTENDED_MPFR)
#include "core/mpfr/extended.h"
#elif defined(TAVELIN_EXTENDED_SOFT)
#include "core/soft/extended.h"
#else
#include "core/x87/extended.h"
#endif

namespace tavelin::inline TAVELIN_BACKEND {

inline constexpr Extended Infinity = FromEncoding({0x7FFF, 0x8000000000000000});

}  // namespace tavelin::inline TAVELIN_BACKEND
