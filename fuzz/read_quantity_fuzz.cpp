// SPDX-License-Identifier: GPL-3.0-or-later
// Any field text: ReadQuantity gives a value without a message, or 0 with
// exactly one message naming a position inside the text, or an overflow
// without a message that leaves the flags clean.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "fuzz/fuzz_support.h"

namespace {

// "Error, invalid input data [<position>] !" with 0 <= position <= length + 1.
bool IsRejection(const std::string& message, std::size_t length) {
  const std::string head = "Error, invalid input data [", tail = "] !";
  if (message.size() <= head.size() + tail.size() || message.compare(0, head.size(), head) != 0 ||
      message.compare(message.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  const std::string digits =
      message.substr(head.size(), message.size() - head.size() - tail.size());
  if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == '0')) return false;
  for (const char c : digits)
    if (c < '0' || c > '9') return false;
  return std::stoull(digits) <= length + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int messages = 0;
  std::string message;
  try {
    const tavelin::Extended value = tavelin::ReadQuantity(text, [&](const std::string& shown) {
      ++messages;
      message = shown;
    });
    FUZZ_CHECK(!IsNaN(value));
    FUZZ_CHECK(messages == (value == 0 ? 1 : 0));
    if (messages == 1) FUZZ_CHECK(IsRejection(message, size));
  } catch (const tavelin::FloatingPointFailure& failure) {
    FUZZ_CHECK(failure.kind() == tavelin::FloatingPointFailureKind::Overflow);
    FUZZ_CHECK(messages == 0);
    CheckFlagsClean();
  }
  return 0;
}
