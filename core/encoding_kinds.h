// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 rules about encodings that the emulating backends (mpfr/, soft/)
// follow before any arithmetic: which encodings are numbers, which are NaNs,
// which are invalid operands, and which NaN an operation passes on.
#pragma once

#include <cstdint>
#include <optional>

#include "core/floating_point.h"

namespace tavelin::encoding80 {

inline constexpr std::uint16_t SignBit = 0x8000;
inline constexpr std::uint16_t ExponentField = 0x7FFF;
inline constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
// The x87 default NaN, returned by invalid operations on non-NaN operands.
inline constexpr Encoding80 Indefinite = {0xFFFF, 0xC000000000000000};

// Unsupported: pseudo-infinities, pseudo-NaNs and unnormals, which the x87
// unit treats as invalid operands.
enum class Kind { Zero, Finite, Infinity, QuietNaN, SignalingNaN, Unsupported };

inline Kind KindOf(Encoding80 encoding) {
  const int exponent = encoding.signAndExponent & ExponentField;
  const bool integerBit = (encoding.significand & IntegerBit) != 0;
  if (exponent == ExponentField) {
    if (!integerBit) return Kind::Unsupported;
    if (encoding.significand == IntegerBit) return Kind::Infinity;
    return (encoding.significand & QuietBit) ? Kind::QuietNaN : Kind::SignalingNaN;
  }
  if (exponent == 0) return encoding.significand == 0 ? Kind::Zero : Kind::Finite;
  return integerBit ? Kind::Finite : Kind::Unsupported;
}

inline bool IsNaN(Kind kind) { return kind == Kind::QuietNaN || kind == Kind::SignalingNaN; }

inline bool IsNegative(Encoding80 encoding) { return (encoding.signAndExponent & SignBit) != 0; }

// One NaN operand is passed on quieted. Of two, a quiet one beats a
// signalling one, then the larger significand wins, then the positive sign.
inline Encoding80 PropagatedNaN(Encoding80 a, Kind aKind, Encoding80 b, Kind bKind) {
  Encoding80 chosen = IsNaN(aKind) ? a : b;
  if (IsNaN(aKind) && IsNaN(bKind)) {
    if (aKind != bKind)
      chosen = aKind == Kind::QuietNaN ? a : b;
    else if (a.significand != b.significand)
      chosen = a.significand > b.significand ? a : b;
    else
      chosen = IsNegative(a) ? b : a;
  }
  chosen.significand |= QuietBit;
  return chosen;
}

// What an arithmetic operation gives without any arithmetic, when an
// operand is an unsupported encoding (the default NaN, invalid) or a NaN
// (the NaN passed on; invalid when one signals). Nothing for two numbers.
// The backend raises the invalid operation itself.
struct SpecialResult {
  Encoding80 value;
  bool invalid;
};
inline std::optional<SpecialResult> ResultOfSpecialOperands(Encoding80 a, Kind aKind, Encoding80 b,
                                                            Kind bKind) {
  if (aKind == Kind::Unsupported || bKind == Kind::Unsupported)
    return SpecialResult{Indefinite, true};
  if (IsNaN(aKind) || IsNaN(bKind))
    return SpecialResult{PropagatedNaN(a, aKind, b, bKind),
                         aKind == Kind::SignalingNaN || bKind == Kind::SignalingNaN};
  return std::nullopt;
}

// Unordered operands satisfy no relation. Signalling NaNs and unsupported
// encodings make every comparison invalid, quiet NaNs the signalling ones
// (all but equality). Nothing for two ordered operands.
struct Unordered {
  bool invalid;
};
inline std::optional<Unordered> UnorderedComparison(Kind aKind, Kind bKind, bool signalling) {
  const auto signals = [](Kind kind) {
    return kind == Kind::SignalingNaN || kind == Kind::Unsupported;
  };
  if (signals(aKind) || signals(bKind)) return Unordered{true};
  if (aKind == Kind::QuietNaN || bKind == Kind::QuietNaN) return Unordered{signalling};
  return std::nullopt;
}

}  // namespace tavelin::encoding80
