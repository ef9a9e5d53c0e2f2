// SPDX-License-Identifier: GPL-3.0-or-later
// Extended emulated with GNU MPFR: the value is kept as its 80-bit encoding,
// and each operation rounds once to 64 bits in the x87 exponent range (with
// denormals), as the x87 unit does with every exception masked. NaNs, their
// payloads and the invalid encodings follow the x87 rules. The failure flags
// are MPFR's overflow, divide-by-zero and NaN flags.
#pragma once

#include <bit>
#include <cstdint>

#define TAVELIN_BACKEND mpfr

namespace tavelin::inline mpfr {

class Extended;
constexpr Extended FromEncoding(Encoding80 encoding) noexcept;
constexpr Encoding80 EncodingOf(Extended value) noexcept;

class Extended {
 public:
  constexpr Extended() = default;
  constexpr Extended(std::int64_t integer) : encoding_(EncodingOfInteger(integer)) {}

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  friend constexpr Extended operator-(Extended a) {
    a.encoding_.signAndExponent ^= 0x8000;
    return a;
  }

  // Equality is quiet; the order comparisons signal on NaNs.
  friend bool operator==(Extended a, Extended b);
  friend bool operator<(Extended a, Extended b);
  friend bool operator>(Extended a, Extended b);
  friend bool operator<=(Extended a, Extended b);
  friend bool operator>=(Extended a, Extended b);

  friend Extended Sqrt(Extended a);
  friend std::int64_t RoundToInt64(Extended a);

 private:
  friend constexpr Extended FromEncoding(Encoding80 encoding) noexcept;
  friend constexpr Encoding80 EncodingOf(Extended value) noexcept;

  static constexpr Encoding80 EncodingOfInteger(std::int64_t integer) {
    if (integer == 0) return {0, 0};
    const std::uint64_t magnitude =
        integer < 0 ? 0 - static_cast<std::uint64_t>(integer) : static_cast<std::uint64_t>(integer);
    const int shift = std::countl_zero(magnitude);
    const int sign = integer < 0 ? 0x8000 : 0;
    return {static_cast<std::uint16_t>(sign | (16383 + 63 - shift)), magnitude << shift};
  }

  Encoding80 encoding_{0, 0};
};

constexpr Extended FromEncoding(Encoding80 encoding) noexcept {
  Extended value;
  value.encoding_ = encoding;
  return value;
}

constexpr Encoding80 EncodingOf(Extended value) noexcept { return value.encoding_; }

namespace fpu {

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

void ClearFailureFlags() noexcept;
bool FailureFlagsSet() noexcept;

// Clears the failure flags and throws the failure they show.
[[noreturn]] void RaiseFailure();

// Forgets failure flags that code outside this library may have left. Every
// operation is a call into the library, so none can move before the clearing.
template <typename... Operands>
inline void Begin(Operands&...) noexcept {
  ClearFailureFlags();
}

// Passes `value` through after testing the flags of the operations that
// produced it.
inline Extended Checked(Extended value) {
  if (FailureFlagsSet()) [[unlikely]]
    RaiseFailure();
  return value;
}

}  // namespace fpu
}  // namespace tavelin::inline mpfr
