// SPDX-License-Identifier: GPL-3.0-or-later
// The elementary functions the coil models need, built from Extended +, -,
// ×, ÷ and square roots alone, so that every backend gives the same bits.
// Each is within 1e-18 of the true value, relatively, over the arguments
// the models give it; each throws FloatingPointFailure where the result
// does not exist or leaves the range.
#pragma once

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

inline constexpr Extended Pi = FromEncoding({0x4000, 0xC90FDAA22168C235});
inline constexpr Extended EulerGamma = FromEncoding({0x3FFE, 0x93C467E37DB0C7A5});

// |x|, for the series and searches that compare a step with a bound.
inline Extended Magnitude(Extended x) { return x < 0 ? -x : x; }

// The natural logarithm of x > 0, normal or denormal. Zero: division by
// zero; negative or NaN: invalid operation; infinity: overflow.
//   Log(2) -> 0.693147...;  Log(1) -> 0
Extended Log(Extended x);

// ln(1 + x) for x > -1, without forming 1 + x where that would lose x's
// digits:
//   LogOnePlus(1e-10) -> 9.9999999995e-11
Extended LogOnePlus(Extended x);

// e^x. Overflow above about 11356.5; below about -11400 the result is 0.
//   Exp(1) -> 2.718281...;  Exp(0) -> 1
Extended Exp(Extended x);

// arccosh(y) = ln(y + √(y² - 1)) for y >= 1; below 1, invalid operation.
//   ArcCosh(1) -> 0
Extended ArcCosh(Extended y);

// sin t and cos t together, for 0 <= t <= π/2 (the series is summed
// without reducing t, which is all the models need).
struct SineAndCosine {
  Extended sine, cosine;
};
SineAndCosine SinCos(Extended t);

}  // namespace tavelin::inline TAVELIN_BACKEND
