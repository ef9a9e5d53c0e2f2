// The floating-point environment of every calculation: extended precision,
// round to nearest (ties to even) at 64 significand bits, and three failures
// that stop the calculation at the operation that caused them.
//
// Failures are found by reading the x87 sticky flags right after the
// operations that can raise them. Underflow, denormal operands and inexact
// results are never failures and are ignored.
#pragma once

#include <exception>
#include <limits>

namespace tavelin {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "Tavelin computes in the 80-bit x87 extended format (GCC or Clang on x86)");

enum class FloatingPointFailureKind { InvalidOperation, DivisionByZero, Overflow };

// Thrown by the operation that failed; what() is the message the error box
// shows, in UTF-8 and without a final ".":
//   InvalidOperation -> "Ungültige Gleitkommaoperation"
//   DivisionByZero   -> "Gleitkommadivision durch Null"
//   Overflow         -> "Gleitkommaüberlauf"
// By the time it is thrown the floating-point unit is reset, so the next
// calculation starts clean.
class FloatingPointFailure : public std::exception {
 public:
  explicit FloatingPointFailure(FloatingPointFailureKind kind) noexcept : kind_(kind) {}
  FloatingPointFailureKind kind() const noexcept { return kind_; }
  const char* what() const noexcept override;

 private:
  FloatingPointFailureKind kind_;
};

namespace fpu {

// x87 status-word bits that count as failures.
inline constexpr unsigned short InvalidFlag = 0x01;
inline constexpr unsigned short ZeroDivideFlag = 0x04;
inline constexpr unsigned short OverflowFlag = 0x08;
inline constexpr unsigned short FailureFlags = InvalidFlag | ZeroDivideFlag | OverflowFlag;

// Empties the registers, clears every flag and loads the control word of the
// calculations (all exceptions masked, 64-bit precision, round to nearest).
// Call it only where the compiler holds no value in an x87 register, that is
// outside any expression, as the error handling at a handler boundary does.
void Reset() noexcept;

[[noreturn]] void RaiseFailure(unsigned short status);

inline unsigned short Status() noexcept {
  unsigned short status;
  __asm__ __volatile__("fnstsw %0" : "=a"(status));
  return status;
}

// Forgets failure flags that code outside this library may have left, so a
// calculation reports only its own failures. The operands of the calculation
// pass through here, so no operation on them can be moved before the flags
// are cleared (where the clearing would hide its failure).
template <typename... Operands>
inline void Begin(Operands&... operands) noexcept {
  if (Status() & FailureFlags) __asm__ __volatile__("fnclex");
  (..., [](Extended& operand) { __asm__ __volatile__("" : "+t"(operand)); }(operands));
}

// Passes `value` through after testing the flags of the operations that
// produced it. The value is an operand of the flag read, so the compiler must
// finish computing it first, and everything that uses the result comes after.
inline Extended Checked(Extended value) {
  unsigned short status;
  __asm__ __volatile__("fnstsw %0" : "=a"(status), "+t"(value));
  if (status & FailureFlags) [[unlikely]]
    RaiseFailure(status);
  return value;
}

}  // namespace fpu
}  // namespace tavelin
