// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a field text with its prefix letters and comma, from the rules.
//   ReadQuantity("4k7") -> 4.7 rounded × 1000 rounded
//   ReadQuantity("10 m") -> +0, message "Error, invalid input data [3] !"
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/reference/extended80.h"

namespace tavelin::reference {

// Appends the rejection message, if any, to `messages`; a rejected text gives
// +0. A product that underflows to zero is rejected like a text that reads
// as zero.
Bits ReadQuantity(std::string_view text, std::vector<std::string>& messages);

}  // namespace tavelin::reference
