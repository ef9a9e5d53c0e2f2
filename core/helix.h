// SPDX-License-Identifier: GPL-3.0-or-later
// The inductance of a single-layer coil as the helix of wire it is, at any
// pitch: the thin-wire Neumann integral along the wire's axis plus the
// wire's internal inductance for a uniform current (H. Dengler, "Self
// inductance of a wire loop as a curve integral", arXiv:1204.1486). For a
// uniform helix it is one integral over the angle u between two points of
// the wire. With R = D/2, a = d/2, h = p/(2π) (p = l/N), λ = √(R² + h²),
// T = 2πN and u0 = a/(2λ):
//   L = (μ0/4π) [2 ∫ from u0 to T of (T - u) g(u) du + λT/2],
//   g(u) = (R² cos u + h²) / √(4R² sin²(u/2) + h²u²).
// The model's own error is that of a thin wire, of order (d/D)²: a loop of
// 1.8 mm wire 20 mm across comes out 0.017 % above μ0R(ln(8R/a) - 7/4).
// Built from Extended +, -, ×, ÷, √ and elementary.h, so every backend
// gives the same bits.
#pragma once

#include "core/real_coil.h"

namespace tavelin::inline TAVELIN_BACKEND {

// The helix's inductance in henries, for N >= 1 and d < D (so that
// u0 < 1/2), with D, l and d in metres. The integral is summed turn by
// turn, so the cost grows with N: a few microseconds a turn. Within about
// 1e-17 of the integral's true value, relatively.
//   D = 20 mm, N = 10, d = 1.8 mm: l = 18 mm -> 1355.95... nH,
//   l = 50 mm -> 706.888... nH, l = 150 mm -> 478.718... nH (near the least),
//   l = 200 mm -> 491.424... nH (rising again, as a straight wire does)
Extended HelixInductance(WoundCoil coil);

}  // namespace tavelin::inline TAVELIN_BACKEND
