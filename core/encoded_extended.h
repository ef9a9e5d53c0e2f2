// SPDX-License-Identifier: GPL-3.0-or-later
// Extended kept as its 80-bit encoding, every operation a call into the
// backend's library: shared by the backends that emulate the x87 format
// (mpfr/, soft/). The including backend header defines TAVELIN_BACKEND and
// declares its own fpu::Scope.
#pragma once

#include <bit>
#include <cstdint>

namespace tavelin::inline TAVELIN_BACKEND {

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
}  // namespace tavelin::inline TAVELIN_BACKEND
