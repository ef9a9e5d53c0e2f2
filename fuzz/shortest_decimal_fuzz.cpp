// SPDX-License-Identifier: GPL-3.0-or-later
// Any 80-bit pattern: the shortest text computed in wide integers is the one
// big integers give. With an eleventh byte, the exponent is folded into the
// range where the wide integers do the work, as random exponents seldom are.
#include <cstdint>

#include "core/shortest_decimal.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  RawExtended raw = RawExtended::Read(data);
  if (size >= 11) {
    constexpr int Bias = 0x3FFF, Reach = 160;
    const int exponent = Bias - Reach + raw.Exponent() % (2 * Reach);
    raw.signAndExponent = static_cast<std::uint16_t>((raw.signAndExponent & 0x8000) | exponent);
    raw.significand |= std::uint64_t{1} << 63;
  }
  const tavelin::Extended value = raw.Value();
  FUZZ_CHECK(tavelin::ShortestDecimal(value) == tavelin::ShortestDecimalByBigIntegers(value));
  return 0;
}
