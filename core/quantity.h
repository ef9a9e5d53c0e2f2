// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a physical quantity from the text of an input field.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/floating_point.h"

namespace tavelin {

// Shows a message to the user and returns once it has been dismissed.
using MessageFunction = std::function<void(const std::string& message)>;

}  // namespace tavelin

namespace tavelin::inline TAVELIN_BACKEND {

struct Prefix {
  char letter;
  Extended factor;  // the extended value nearest to the power of ten
};

// In the order the inside form looks for them: a later letter's factor wins.
inline constexpr std::array<Prefix, 9> Prefixes = {{
    {'p', FromEncoding({0x3FD7, 0x8CBCCC096F5088CC})},  // 1e-12
    {'n', FromEncoding({0x3FE1, 0x89705F4136B4A597})},  // 1e-9
    {'u', FromEncoding({0x3FEB, 0x8637BD05AF6C69B6})},  // 1e-6
    {'m', FromEncoding({0x3FF5, 0x83126E978D4FDF3B})},  // 1e-3
    {'k', 1'000},
    {'K', 1'000},
    {'M', 1'000'000},
    {'G', 1'000'000'000},
    {'T', 1'000'000'000'000},
}};

// Reads a field text (Windows-1252 bytes) as a value in base units. A prefix
// letter T G M K k m u n p either ends the text or stands in for the decimal
// point; a comma may stand for the point too.
//   ReadQuantity("208n")   -> 208 × 1e-9     ReadQuantity("4k7")  -> 4700
//   ReadQuantity("2,2n")   -> 2.2 × 1e-9     ReadQuantity("k5")   -> 500
//   ReadQuantity("1.5E3k") -> 1.5e6          ReadQuantity("-5")   -> -5
// A text that does not read, or reads as zero (also when the factor takes a
// tiny number below the range), is reported once through `showMessage` as
// "Error, invalid input data [<position>] !" and gives 0:
//   ""    -> position 1      "0"   -> position 0      "10 m" -> position 3
//   "4k7k" -> position 2     "1,2,3" -> position 4
// Throws FloatingPointFailure (overflow) for "1e5000" and for products beyond
// the range; infinities such as "1e6000" pass through.
Extended ReadQuantity(std::string_view text, const MessageFunction& showMessage);

// The same reading without the message: the value, or 0 and the position
// the message names.
//   ReadQuantityValue("4k7") -> {4700, 0};  ReadQuantityValue("4k7k") -> {0, 2}
struct QuantityRead {
  Extended value;
  int position;
};
QuantityRead ReadQuantityValue(std::string_view text);

// The message for a text rejected at `position`:
//   RejectionMessage(4) -> "Error, invalid input data [4] !"
std::string RejectionMessage(int position);
void AppendRejectionMessage(int position, std::string& out);

}  // namespace tavelin::inline TAVELIN_BACKEND
