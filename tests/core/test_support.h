// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the core tests: extended values written and compared as
// their 80-bit encodings, which mean the same on every backend, and a
// message recorder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/floating_point.h"

namespace tavelin::testing {

// The encoding as text, e.g. "3fff:8000000000000000" for 1.
inline std::string Bits(Extended value) {
  const Encoding80 encoding = EncodingOf(value);
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", encoding.signAndExponent,
                static_cast<unsigned long long>(encoding.significand));
  return text;
}

// The value of an encoding written as Bits writes it.
inline Extended Value(const std::string& bits) {
  const auto signAndExponent =
      static_cast<std::uint16_t>(std::stoul(bits.substr(0, 4), nullptr, 16));
  const std::uint64_t significand = std::stoull(bits.substr(5), nullptr, 16);
  return FromEncoding({signAndExponent, significand});
}

struct MessageLog {
  std::vector<std::string> messages;
  auto Recorder() {
    return [this](const std::string& message) { messages.push_back(message); };
  }
};

}  // namespace tavelin::testing
