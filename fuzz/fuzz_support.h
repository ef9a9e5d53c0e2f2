// SPDX-License-Identifier: GPL-3.0-or-later
// Checks shared by the fuzz targets.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/floating_point.h"

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

// The 80 bits of an extended value, as read from fuzz input.
struct RawExtended {
  std::uint64_t significand;
  std::uint16_t signAndExponent;

  static RawExtended Read(const std::uint8_t* bytes) {
    RawExtended raw;
    std::memcpy(&raw.significand, bytes, 8);
    std::memcpy(&raw.signAndExponent, bytes + 8, 2);
    return raw;
  }

  int Exponent() const { return signAndExponent & 0x7FFF; }

  // The integer bit is set exactly when the exponent field is not zero
  // (infinities and NaNs included) in every valid encoding.
  bool IsValidEncoding() const { return Exponent() == 0 || (significand >> 63) != 0; }

  tavelin::Extended Value() const { return tavelin::FromEncoding({signAndExponent, significand}); }
};

inline bool IsNaN(tavelin::Extended value) {
  const tavelin::Encoding80 encoding = tavelin::EncodingOf(value);
  return (encoding.signAndExponent & 0x7FFF) == 0x7FFF && encoding.significand != (1ULL << 63);
}

inline bool IsInfinity(tavelin::Extended value) {
  const tavelin::Encoding80 encoding = tavelin::EncodingOf(value);
  return (encoding.signAndExponent & 0x7FFF) == 0x7FFF && encoding.significand == (1ULL << 63);
}

// After a failure the floating-point unit must be clean: no failure flag set.
inline void CheckFlagsClean() { FUZZ_CHECK(!tavelin::fpu::FailureFlagsSet()); }
