// Checks shared by the fuzz targets.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/floating_point.h"

#define FUZZ_CHECK(condition)                                                  \
  do {                                                                         \
    if (!(condition)) {                                                        \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                            \
    }                                                                          \
  } while (false)

// Whether 80 bits are one of the format's valid encodings: the integer bit
// is set exactly when the exponent field is not zero (infinities and NaNs
// included).
inline bool IsValidEncoding(std::uint16_t signAndExponent, std::uint64_t significand) {
  const bool integerBit = (significand >> 63) != 0;
  return (signAndExponent & 0x7FFF) == 0 || integerBit;
}

// After a failure the floating-point unit must be clean: no failure flag set.
inline void CheckFlagsClean() {
  FUZZ_CHECK((tavelin::fpu::Status() & tavelin::fpu::FailureFlags) == 0);
}
