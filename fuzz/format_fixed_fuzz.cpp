// SPDX-License-Identifier: GPL-3.0-or-later
// Any 80-bit pattern (NaNs, infinities, denormals and the invalid encodings
// included) with any number of decimals: FormatFixed writes a text of the
// fixed or the exponent form, or, for an invalid encoding only, fails with an
// invalid operation and leaves the flags clean.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/decimal.h"
#include "fuzz/fuzz_support.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [-]digits[.digits], with exactly min(max(p, 0), 216) decimals.
bool IsFixedForm(const std::string& text, int decimals) {
  std::size_t i = text[0] == '-' ? 1 : 0;
  const std::size_t integerStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == integerStart) return false;
  const int wanted = decimals < 0 ? 0 : decimals > 216 ? 216 : decimals;
  if (wanted == 0) return i == text.size();
  if (i == text.size() || text[i] != '.') return false;
  const std::size_t fraction = text.size() - i - 1;
  for (++i; i < text.size(); ++i)
    if (!IsDigit(text[i])) return false;
  return fraction == static_cast<std::size_t>(wanted);
}

// " d.dE+dddd" or "-d.dE+dddd".
bool IsExponentForm(const std::string& text) {
  return text.size() == 10 && (text[0] == ' ' || text[0] == '-') && IsDigit(text[1]) &&
         text[1] != '0' && text[2] == '.' && IsDigit(text[3]) && text[4] == 'E' && text[5] == '+' &&
         IsDigit(text[6]) && IsDigit(text[7]) && IsDigit(text[8]) && IsDigit(text[9]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  const RawExtended raw = RawExtended::Read(data);
  std::int32_t decimals = 12;
  if (size >= 14) std::memcpy(&decimals, data + 10, 4);

  try {
    const std::string text = tavelin::FormatFixed(raw.Value(), decimals);
    FUZZ_CHECK(!text.empty());
    FUZZ_CHECK(text == "+Inf" || text == "-Inf" || text == "Nan" || IsFixedForm(text, decimals) ||
               IsExponentForm(text));
    FUZZ_CHECK((raw.Exponent() == 0x7FFF) == (text == "+Inf" || text == "-Inf" || text == "Nan"));
  } catch (const tavelin::FloatingPointFailure& failure) {
    FUZZ_CHECK(failure.kind() == tavelin::FloatingPointFailureKind::InvalidOperation);
    FUZZ_CHECK(!raw.IsValidEncoding());
    CheckFlagsClean();
  }
  return 0;
}
