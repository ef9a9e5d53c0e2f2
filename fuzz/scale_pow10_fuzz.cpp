// Any finite non-negative value and any scale: ScalePow10 gives a value that
// is not NaN, infinity from 5120 on and zero from -5120 down, or overflows
// (only for a positive scale) and leaves the flags clean.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/decimal.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 14) return 0;
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, data, 8);
  std::memcpy(&signAndExponent, data + 8, 2);
  std::int32_t k;
  std::memcpy(&k, data + 10, 4);
  // The callers scale only what they have read or normalised: finite,
  // non-negative values in a valid encoding.
  signAndExponent &= 0x7FFF;
  if (signAndExponent == 0x7FFF || !IsValidEncoding(signAndExponent, significand)) return 0;
  tavelin::Extended value = 0;
  std::memcpy(&value, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
  try {
    const tavelin::Extended scaled = tavelin::ScalePow10(value, k);
    FUZZ_CHECK(!std::isnan(scaled));
    if (k >= 5120) FUZZ_CHECK(std::isinf(scaled));
    if (k <= -5120) FUZZ_CHECK(scaled == 0);
    if (k == 0) FUZZ_CHECK(scaled == value);
    if (k < 0) FUZZ_CHECK(scaled <= value);
    if (k > 0) FUZZ_CHECK(scaled >= value);
  } catch (const tavelin::FloatingPointFailure& failure) {
    FUZZ_CHECK(failure.kind() == tavelin::FloatingPointFailureKind::Overflow);
    FUZZ_CHECK(k > 0);
    CheckFlagsClean();
  }
  return 0;
}
