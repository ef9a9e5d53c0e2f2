// SPDX-License-Identifier: GPL-3.0-or-later
// Nagaoka's coefficient: how much less inductance a cylindrical current
// sheet of diameter D and length l has than the long-coil formula says,
//   K = 4 / (3π k') · ((k'² / k²)(K(k) - E(k)) + E(k) - k),
//   k² = D² / (D² + l²),  k'² = l² / (D² + l²),
// with K(k) and E(k) the complete elliptic integrals of the first and
// second kind, here computed by arithmetic-geometric means in Extended +,
// -, ×, ÷ and square roots alone, so that every backend gives the same bits.
#pragma once

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

inline constexpr Extended HalfPi = FromEncoding({0x3FFF, 0xC90FDAA22168C235});
inline constexpr Extended FourThirdsOverPi = FromEncoding({0x3FFD, 0xD94CAF3DBDB01C38});  // 4/(3π)

// K for the ratio D / l (its sign does not matter). Within 1e-18 of the
// true value, relatively, for ratios from 1e-4 to 1e4:
//   NagaokaCoefficient(1)   -> 0.688423...
//   NagaokaCoefficient(0.1) -> 0.958807...
//   NagaokaCoefficient(10)  -> 0.203324...
// A ratio of 0 gives 1. Throws FloatingPointFailure: overflow when the
// ratio's square leaves the range (ratios beyond about 1e2466), invalid
// operation for NaN.
Extended NagaokaCoefficient(Extended ratio);

}  // namespace tavelin::inline TAVELIN_BACKEND
