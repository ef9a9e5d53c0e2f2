// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/quantity.h"

#include <string>

#include "core/decimal.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

const Prefix* FindPrefix(char letter) {
  for (const Prefix& prefix : Prefixes)
    if (prefix.letter == letter) return &prefix;
  return nullptr;
}

void ReplaceFirst(std::string& text, char from, char to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text[at] = to;
}

}  // namespace

QuantityRead ReadQuantityValue(std::string_view text) {
  fpu::Scope scope;
  std::string copy(text);
  Extended factor = 1;
  if (!copy.empty()) {
    if (const Prefix* suffix = FindPrefix(copy.back())) {
      factor = suffix->factor;
      copy.pop_back();
    } else {
      ReplaceFirst(copy, ',', '.');
      for (const Prefix& prefix : Prefixes) {
        const std::size_t at = copy.find(prefix.letter);
        if (at == std::string::npos) continue;
        factor = prefix.factor;
        copy[at] = '.';
      }
    }
  }
  ReplaceFirst(copy, ',', '.');

  const ParsedDecimal parsed = ParseDecimal(copy);
  // A product that underflows to zero is no value either, and is reported
  // like a text that reads as zero, so that 0 always comes with a message.
  const Extended value = parsed.position == 0 ? fpu::Checked(parsed.value * factor) : 0;
  if (value == 0) return {0, parsed.position};
  return {value, 0};
}

std::string RejectionMessage(int position) {
  return "Error, invalid input data [" + std::to_string(position) + "] !";
}

Extended ReadQuantity(std::string_view text, const MessageFunction& showMessage) {
  const QuantityRead read = ReadQuantityValue(text);
  if (read.value == 0) showMessage(RejectionMessage(read.position));
  return read.value;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
