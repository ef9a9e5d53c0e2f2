// SPDX-License-Identifier: GPL-3.0-or-later
// The losses of a round wire of radius a at a frequency, against its
// resistance to direct current, as functions of q = a / δ, the wire's
// radius over the skin depth, with ka = (1 - j) q:
//   its own current's skin effect      F(q) = Re[(ka/2) · J0(ka) / J1(ka)],
//   the eddy currents a uniform field across it drives, per unit of the
//   field's weight                      G(q) = -Re[ka · J1(ka) / J0(ka)].
// Built from Extended +, -, ×, ÷ alone, so that every backend gives the
// same bits.
#pragma once

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

// For 0 <= q <= 1e5, within 1e-15 of the true value, relatively:
//   SkinEffectRatio(0)  -> 1
//   SkinEffectRatio(1)  -> 1.0199...  (about 1 + q⁴/48 for small q)
//   SkinEffectRatio(100) -> 50.2546...  (about q/2 + 1/4 + 3/(64q))
// Up to q = 32 by the continued fraction of J1/J0, summed backwards;
// above, by Hankel's asymptotic series of J0 and J1, whose neglected part
// is below e^(-2q). Throws FloatingPointFailure for a negative q or NaN.
Extended SkinEffectRatio(Extended q);

// F and G together, within 1e-15 of their true values, relatively, for
// 0 <= q <= 1e5; by the same two methods.
//   G(1) -> 0.224410...;  G(2) -> 1.477233...;  G(5) -> 4.487931...
//   G(q) -> q⁴/4 for small q, q - 1/2 for large q;  G(0) -> 0
struct RoundWireLoss {
  Extended skin;        // F
  Extended transverse;  // G
};
RoundWireLoss RoundWireLossOf(Extended q);

}  // namespace tavelin::inline TAVELIN_BACKEND
