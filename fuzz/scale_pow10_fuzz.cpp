// SPDX-License-Identifier: GPL-3.0-or-later
// Any finite non-negative value and any scale: ScalePow10 gives a value that
// is not NaN, infinity from 5120 on and zero from -5120 down, or overflows
// (only for a positive scale) and leaves the flags clean.
#include <cstdint>
#include <cstring>

#include "core/decimal.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 14) return 0;
  RawExtended raw = RawExtended::Read(data);
  std::int32_t k;
  std::memcpy(&k, data + 10, 4);
  // The callers scale only what they have read or normalised: finite,
  // non-negative values in a valid encoding.
  raw.signAndExponent &= 0x7FFF;
  if (raw.Exponent() == 0x7FFF || !raw.IsValidEncoding()) return 0;
  const tavelin::Extended value = raw.Value();
  try {
    const tavelin::Extended scaled = tavelin::ScalePow10(value, k);
    FUZZ_CHECK(!IsNaN(scaled));
    if (k >= 5120) FUZZ_CHECK(IsInfinity(scaled));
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
