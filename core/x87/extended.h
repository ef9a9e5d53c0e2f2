// SPDX-License-Identifier: GPL-3.0-or-later
// Extended on the x87 unit: a long double in the x87 format, computed by the
// processor in the calculation control word that fpu::Scope loads. Failures
// are found by reading the x87 sticky flags right after the operations that
// can raise them.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#define TAVELIN_BACKEND x87

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 backend needs the compiler's long double in the x87 format");

namespace tavelin::inline x87 {

class Extended;
constexpr Extended FromEncoding(Encoding80 encoding) noexcept;
Encoding80 EncodingOf(Extended value) noexcept;

class Extended {
 public:
  constexpr Extended() = default;
  constexpr Extended(std::int64_t integer) : value_(static_cast<long double>(integer)) {}

  friend Extended operator+(Extended a, Extended b) { return Extended::Raw(a.value_ + b.value_); }
  friend Extended operator-(Extended a, Extended b) { return Extended::Raw(a.value_ - b.value_); }
  friend Extended operator*(Extended a, Extended b) { return Extended::Raw(a.value_ * b.value_); }
  friend Extended operator/(Extended a, Extended b) { return Extended::Raw(a.value_ / b.value_); }
  friend constexpr Extended operator-(Extended a) { return Extended::Raw(-a.value_); }

  // The comparisons are written out so that every compiler uses the same
  // instruction: fucomi (quiet) for equality, fcomi (signalling) for order.
  friend bool operator==(Extended a, Extended b) {
    bool equal, ordered;
    __asm__ __volatile__("fucomi %%st(1), %%st"
                         : "=@ccz"(equal), "=@ccnp"(ordered)
                         : "t"(a.value_), "u"(b.value_));
    return equal && ordered;
  }
  friend bool operator<(Extended a, Extended b) { return Above(b, a); }
  friend bool operator>(Extended a, Extended b) { return Above(a, b); }
  friend bool operator<=(Extended a, Extended b) { return AboveOrEqual(b, a); }
  friend bool operator>=(Extended a, Extended b) { return AboveOrEqual(a, b); }

  friend Extended Sqrt(Extended a) {
    __asm__ __volatile__("fsqrt" : "+t"(a.value_));
    return a;
  }

  friend std::int64_t RoundToInt64(Extended a) {
    std::int64_t integer;
    __asm__ __volatile__("fistpll %0" : "=m"(integer) : "t"(a.value_) : "st");
    return integer;
  }

  // The long double itself, for the flag checks.
  long double& Native() { return value_; }

 private:
  friend constexpr Extended FromEncoding(Encoding80 encoding) noexcept;
  friend Encoding80 EncodingOf(Extended value) noexcept;

  static constexpr Extended Raw(long double value) {
    Extended result;
    result.value_ = value;
    return result;
  }
  // Unordered operands set the carry flag: neither above nor equal. The
  // answer is taken out of the flags into a register: GCC 12 would
  // otherwise turn a choice between two values on it into an fcmov with a
  // condition that instruction does not have.
  static bool Above(Extended a, Extended b) {
    bool above;
    __asm__ __volatile__("fcomi %%st(1), %%st" : "=@cca"(above) : "t"(a.value_), "u"(b.value_));
    __asm__("" : "+r"(above));
    return above;
  }
  static bool AboveOrEqual(Extended a, Extended b) {
    bool aboveOrEqual;
    __asm__ __volatile__("fcomi %%st(1), %%st"
                         : "=@ccae"(aboveOrEqual)
                         : "t"(a.value_), "u"(b.value_));
    __asm__("" : "+r"(aboveOrEqual));
    return aboveOrEqual;
  }

  long double value_ = 0;
};

namespace detail {
// At compile time, from the numbers the encoding stands for: exact for the
// finite values and infinities the constants of the core use.
constexpr long double ValueOfEncoding(Encoding80 encoding) {
  const int biasedExponent = encoding.signAndExponent & 0x7FFF;
  long double magnitude = std::numeric_limits<long double>::infinity();
  if (biasedExponent != 0x7FFF) {
    magnitude = static_cast<long double>(encoding.significand);
    int shift = (biasedExponent == 0 ? 1 : biasedExponent) - 16383 - 63;
    long double power = shift > 0 ? 2.0L : 0.5L;
    for (int n = shift > 0 ? shift : -shift; n != 0; n >>= 1) {
      if (n & 1) magnitude *= power;
      if (n > 1) power *= power;
    }
  }
  return (encoding.signAndExponent & 0x8000) ? -magnitude : magnitude;
}
}  // namespace detail

constexpr Extended FromEncoding(Encoding80 encoding) noexcept {
  if (std::is_constant_evaluated()) return Extended::Raw(detail::ValueOfEncoding(encoding));
  Extended value;
  std::memcpy(&value.value_, &encoding.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&value.value_) + 8, &encoding.signAndExponent, 2);
  // The compiler must not fold the bytes into a long double constant: it has
  // no constant for the invalid encodings and would turn them into NaNs.
  __asm__("" : "+m"(value.value_));
  return value;
}

inline Encoding80 EncodingOf(Extended value) noexcept {
  Encoding80 encoding;
  std::memcpy(&encoding.significand, &value.value_, 8);
  std::memcpy(&encoding.signAndExponent, reinterpret_cast<const char*>(&value.value_) + 8, 2);
  return encoding;
}

namespace fpu {

// x87 status-word bits that count as failures.
inline constexpr unsigned short InvalidFlag = 0x01;
inline constexpr unsigned short ZeroDivideFlag = 0x04;
inline constexpr unsigned short OverflowFlag = 0x08;
inline constexpr unsigned short FailureFlags = InvalidFlag | ZeroDivideFlag | OverflowFlag;

// All exceptions masked, 64-bit precision, round to nearest.
inline constexpr unsigned short CalculationControlWord = 0x037F;

inline unsigned short ControlWord() noexcept {
  unsigned short controlWord;
  __asm__ __volatile__("fnstcw %0" : "=m"(controlWord));
  return controlWord;
}

inline void LoadControlWord(unsigned short controlWord) noexcept {
  __asm__ __volatile__("fldcw %0" : : "m"(controlWord));
}

// Loads the calculation control word for its lifetime when the caller's
// differs, and loads the caller's back when it ends, also by an exception.
// The SSE unit is never used for Extended, so its settings are not touched.
class Scope {
 public:
  Scope() noexcept : callers_(ControlWord()) {
    if (callers_ != CalculationControlWord) LoadControlWord(CalculationControlWord);
  }
  ~Scope() {
    if (callers_ != CalculationControlWord) LoadControlWord(callers_);
  }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  unsigned short callers_;
};

// Empties the registers, clears the flags and throws the failure they show.
[[noreturn]] void RaiseFailure(unsigned short status);

inline unsigned short Status() noexcept {
  unsigned short status;
  __asm__ __volatile__("fnstsw %0" : "=a"(status));
  return status;
}

inline bool FailureFlagsSet() noexcept { return (Status() & FailureFlags) != 0; }

// Forgets failure flags that code outside this library may have left, so a
// calculation reports only its own failures. The operands of the calculation
// pass through here, so no operation on them can be moved before the flags
// are cleared (where the clearing would hide its failure).
template <typename... Operands>
inline void Begin(Operands&... operands) noexcept {
  if (Status() & FailureFlags) __asm__ __volatile__("fnclex");
  (..., [](Extended& operand) { __asm__ __volatile__("" : "+t"(operand.Native())); }(operands));
}

// Passes `value` through after testing the flags of the operations that
// produced it. The value is an operand of the flag read, so the compiler must
// finish computing it first, and everything that uses the result comes after.
inline Extended Checked(Extended value) {
  unsigned short status;
  __asm__ __volatile__("fnstsw %0" : "=a"(status), "+t"(value.Native()));
  if (status & FailureFlags) [[unlikely]]
    RaiseFailure(status);
  return value;
}

}  // namespace fpu
}  // namespace tavelin::inline x87
