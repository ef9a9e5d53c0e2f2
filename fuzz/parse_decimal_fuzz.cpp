// SPDX-License-Identifier: GPL-3.0-or-later
// Any text: ParseDecimal either reads it, names a position inside the text
// (1 to length + 1), or fails with an overflow and leaves the flags clean.
#include <cstdint>
#include <string_view>

#include "core/decimal.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const tavelin::ParsedDecimal parsed = tavelin::ParseDecimal(text);
    FUZZ_CHECK(parsed.position >= 0 && parsed.position <= static_cast<long>(size) + 1);
    if (parsed.position == 0) FUZZ_CHECK(!IsNaN(parsed.value));
    if (size == 0) FUZZ_CHECK(parsed.position == 1);
  } catch (const tavelin::FloatingPointFailure& failure) {
    FUZZ_CHECK(failure.kind() == tavelin::FloatingPointFailureKind::Overflow);
    CheckFlagsClean();
  }
  return 0;
}
