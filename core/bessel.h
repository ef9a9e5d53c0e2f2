// SPDX-License-Identifier: GPL-3.0-or-later
// Products of the modified Bessel functions, I0(x)·K0(x) and I1(x)·K1(x),
// which a helical line's impedance and velocity are made of, built from
// Extended +, -, ×, ÷ (and Log of elementary.h)
// alone, so that every backend gives the same bits. The products stay in
// range where I and K alone do not (I0(2e4) overflows, K0(2e4) underflows).
#pragma once

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

struct BesselProducts {
  Extended i0k0, i1k1;
};

// For 1e-5 <= x <= 1e5, each within 1e-18 of the true value, relatively:
//   ModifiedBesselProducts(1)  -> {0.533...(I0(1)K0(1)), 0.340...}
//   ModifiedBesselProducts(50) -> about {1 / 100, 1 / 100}
// Up to x = 1 by the power series of I and K; up to x = 30 from the ratios
// I1/I0 (its series) and K1/K0 (Steed's continued fraction) by the
// Wronskian; above, by the asymptotic series of the products. Throws FloatingPointFailure for x <= 0 or NaN.
BesselProducts ModifiedBesselProducts(Extended x);

}  // namespace tavelin::inline TAVELIN_BACKEND
