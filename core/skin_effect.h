// SPDX-License-Identifier: GPL-3.0-or-later
// The skin effect of a straight round wire: its resistance at a frequency
// against its resistance to direct current,
//   R_ac / R_dc = Re[(ka/2) · J0(ka) / J1(ka)],  k = (1 - j) / δ,
// as a function of q = a / δ, the wire's radius over the skin depth.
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

}  // namespace tavelin::inline TAVELIN_BACKEND
