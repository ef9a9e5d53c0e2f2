// SPDX-License-Identifier: GPL-3.0-or-later
// The turns or the winding length that give a wound coil (real_coil.h) a
// target inductance by Rosa's model. Both are root searches inside a
// bracket: secant steps, with the bracket halved wherever a step would
// leave it or does not shrink it enough, until its ends are neighbouring
// values; of the two, the one whose coil comes nearer the target (the
// smaller when as near). The same steps on every backend.
#pragma once

#include <optional>

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

// The N from 1 to l/d (where the turns touch) whose coil of diameter D,
// length l and wire d comes nearest `target`; none when the target lies
// outside what those coils give.
std::optional<Extended> RosaTurnsFor(Extended diameter, Extended length, Extended wire,
                                     Extended target);

// The l from N·d (turns touching) and D/1e4 up to 1e4·D whose coil of
// diameter D, N turns and wire d comes nearest `target`; none when the
// target lies outside what those coils give.
std::optional<Extended> RosaLengthFor(Extended diameter, Extended turns, Extended wire,
                                      Extended target);

}  // namespace tavelin::inline TAVELIN_BACKEND
