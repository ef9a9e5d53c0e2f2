// SPDX-License-Identifier: GPL-3.0-or-later
// The turns or the winding length that give a wound coil (real_coil.h) a
// target inductance, by the model that holds at each pitch
// (WoundCoilInductance). Both are root searches inside a bracket: secant
// steps, with the bracket halved wherever a step would leave it or does not
// shrink it enough, until its ends are neighbouring values; of the two, the
// one whose coil comes nearer the target (the smaller when as near). The
// same steps on every backend.
#pragma once

#include <optional>

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

// The N from 1 to l/d (where the turns touch) whose coil of diameter D,
// length l and wire d comes nearest `target`; none when the target lies
// outside what those coils give.
std::optional<Extended> WireTurnsFor(Extended diameter, Extended length, Extended wire,
                                     Extended target);

// The lengths a coil of N turns of wire d on D may have: from N·d (turns
// touching) and D/1e4 up to 1e4·D. None where the first exceeds the last.
struct LengthRange {
  Extended shortest, longest;
};
std::optional<LengthRange> WireLengths(Extended diameter, Extended turns, Extended wire);

// Where such a coil's inductance is least: L falls as the turns draw apart,
// to a least near p/D = 0.75, then rises again as the helix straightens into
// a wire. Golden-section steps over the helix's lengths, from p = D/10 (or
// the shortest) to the longest, until they agree to 2^-32; the longest
// where the helix's lengths lie beyond the range.
//   D = 20 mm, N = 10, d = 1.8 mm -> about l = 152 mm, 478.7 nH
struct LeastInductance {
  Extended length, inductance;
};
LeastInductance LeastWireInductance(Extended diameter, Extended turns, Extended wire,
                                    LengthRange lengths);

// The l on the falling branch, from the shortest length to the least's,
// whose coil of diameter D, N turns and wire d comes nearest `target`; none
// when the target lies outside what those coils give: above the closest
// winding's, or below the least (LeastWireInductance says which).
//   D = 20 mm, N = 10, d = 1.8 mm, 1 uH -> about 28 mm
std::optional<Extended> WireLengthFor(Extended diameter, Extended turns, Extended wire,
                                      Extended target);

}  // namespace tavelin::inline TAVELIN_BACKEND
