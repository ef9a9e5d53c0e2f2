// SPDX-License-Identifier: GPL-3.0-or-later
// Nagaoka's current sheet as a coil of D' = D / 1000, l' = l / 1000 and N
// turns, and the length it needs for a given inductance.
#pragma once

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

// μ0·(π/4)·1e6 with μ0 = 1.25663706127e-6 H/m (CODATA 2022): Nagaoka's
// current sheet is the simple coil times this and K(D/l).
inline constexpr Extended NagaokaScale = FromEncoding({0x3FFE, 0xFCA9707C276A315B});

// Nagaoka's model is proven for 1e-4 <= D/l <= 1e4; the models of a coil
// wound from wire are checked there too.
inline constexpr Extended NagaokaLeastRatio = FromEncoding({0x3FF1, 0xD1B71758E219652C});  // 1e-4
inline constexpr Extended NagaokaGreatestRatio = 10'000;

// Nagaoka's current sheet against the window's coil: NagaokaScale · K(D'/l').
Extended NagaokaFactor(Extended diameter, Extended length);

// The window's coil ((D'·D')·(N·N)) / l' / 1000, times NagaokaFactor.
// Throws FloatingPointFailure at the failing step.
Extended NagaokaCoilInductance(Extended diameter, Extended length, Extended turns);

// Every such coil's inductance is A·G(D'/l'), with A = D'·N²·NagaokaScale
// / 1000 and G(u) = u·K(u), which rises with u: A, and G.
Extended NagaokaUnit(Extended diameter, Extended turns);
Extended NagaokaShape(Extended ratio);

// The l' whose coil comes nearest `target` > 0, for D' > 0 and N > 0.
// A first guess from a table of G, one Newton step and then secant steps
// follow the inductance less the target to its root, inside a bracket
// that is halved where a step would leave it. Once a step would move less
// than two units in the last place, the neighbouring lengths towards the
// root are tried while they come nearer; of two as near, the shorter. The
// inductance is not monotonic in its last place, so a length further off
// may still come nearer, by less than that place. The same steps on every
// backend. Throws FloatingPointFailure (overflow) for a target that no
// coil with D'/l' from 2^-15 to 2^15 gives.
Extended NagaokaLengthFor(Extended diameter, Extended turns, Extended target);

}  // namespace tavelin::inline TAVELIN_BACKEND
