// SPDX-License-Identifier: GPL-3.0-or-later
// The choices a coil wound from wire is computed with, the same on every
// backend.
#pragma once

#include <string_view>

namespace tavelin {

// Which model gave a wound coil's inductance: Nagaoka's current sheet less
// Rosa's round-wire corrections, where the pitch p = l/N is at most D/10,
// or the helix's own integral beyond (helix.h).
enum class WireModel { Rosa, Helix };

// How a coil stands for its self-resonance: free, both ends open (Knight's
// half-wave helical line), or grounded at one end (its inductance with
// Medhurst's self-capacitance).
enum class Mounting { Free, Grounded };

// The names tavelin-calc writes and reads: "rosa", "helix"; "free",
// "grounded".
inline constexpr std::string_view NameOf(WireModel model) {
  return model == WireModel::Rosa ? "rosa" : "helix";
}
inline constexpr std::string_view NameOf(Mounting mounting) {
  return mounting == Mounting::Free ? "free" : "grounded";
}

}  // namespace tavelin
