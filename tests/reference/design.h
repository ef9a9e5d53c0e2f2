// SPDX-License-Identifier: GPL-3.0-or-later
// tavelin-calc's questions where they are rational (every model but
// Nagaoka's), and its lossless number texts, from the rules.
//   Solve("C", {"7,1M", "10u"}) -> the knowns as read, C = 1 / (L·(f·2π)²),
//                                 Z0 = √(L / C), X = (f·2π)·L
//   ShortestDecimal(nearest to 2.2e-9) -> "2.2e-9"
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/reference/extended80.h"

namespace tavelin::reference {

struct Solution {
  std::vector<std::string> values;  // "f=<Hex>" ..., in the order f L C D l N Z0 X
  std::vector<std::string> messages;
  std::optional<Failure> failure;
};

// `command` is one of f, C, L, coil, N, l; `knowns` are in its order.
Solution Solve(std::string_view command, const std::vector<std::string>& knowns);

// The shortest decimal that rounds back to x, the nearest of several,
// found by trying every length; laid out as JavaScript writes numbers.
std::string ShortestDecimal(Bits x);

}  // namespace tavelin::reference
