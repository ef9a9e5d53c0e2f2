// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/quantity.h"

#include "tests/reference/decimal.h"

namespace tavelin::reference {
namespace {

// The letters in the order the inside form seeks them, with their powers of ten.
constexpr std::string_view Letters = "pnumkKMGT";
constexpr long Powers[] = {-12, -9, -6, -3, 3, 3, 6, 9, 12};

void ReplaceFirstComma(std::string& text) {
  if (const std::size_t at = text.find(','); at != std::string::npos) text[at] = '.';
}

}  // namespace

Bits ReadQuantity(std::string_view text, std::vector<std::string>& messages) {
  std::string copy(text);
  Bits factor = FromInteger(1);
  if (!copy.empty()) {
    if (const std::size_t suffix = Letters.find(copy.back()); suffix != std::string_view::npos) {
      factor = PowerOfTen(Powers[suffix]);
      // With a trailing letter, inner letters stay as they are: 4k7k becomes 4k7 and is rejected
      // at position 2.
      copy.pop_back();
    } else {
      ReplaceFirstComma(copy);
      // Several letters may match. The first occurrence of each turns into a point and the last
      // match in the order of Letters sets the factor: 2p2n3 becomes 2.2.3 with 10^-9, then fails
      // at position 4.
      for (std::size_t letter = 0; letter < Letters.size(); ++letter) {
        const std::size_t at = copy.find(Letters[letter]);
        if (at == std::string::npos) continue;
        factor = PowerOfTen(Powers[letter]);
        copy[at] = '.';
      }
    }
  }
  ReplaceFirstComma(copy);

  const Parsed parsed = ParseDecimal(copy);
  // A parse error is made zero so that one test rejects both cases; position 0 in the message
  // means the text was read but gave zero.
  const Bits value = parsed.position == 0 ? Multiply(parsed.value, factor) : Bits{0, 0};
  if (IsZero(value)) {
    messages.push_back("Error, invalid input data [" + std::to_string(parsed.position) + "] !");
    return {0, 0};
  }
  return value;
}

}  // namespace tavelin::reference
