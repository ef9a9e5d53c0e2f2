// Helpers shared by the core tests: exact bit comparison of extended values
// and a message recorder.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/floating_point.h"

namespace tavelin::testing {

// The 80 significant bits of an extended value as text, e.g. "3fff:8000000000000000".
inline std::string Bits(Extended value) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &value, 10);
  char text[32];
  unsigned long long significand;
  std::memcpy(&significand, bytes, 8);
  std::snprintf(text, sizeof text, "%04x:%016llx", bytes[8] | (bytes[9] << 8), significand);
  return text;
}

inline Extended NextBelow(Extended value) {
  return std::nextafter(value, static_cast<Extended>(0));
}

struct MessageLog {
  std::vector<std::string> messages;
  auto Recorder() {
    return [this](const std::string& message) { messages.push_back(message); };
  }
};

}  // namespace tavelin::testing
