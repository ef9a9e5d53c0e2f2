// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

// How far apart two values may be and still count as one: what reading
// and dividing typed values may add (2^-56 of them), far below any wire's
// tolerance. A close-wound coil, d = l/N, one at p = D/10, or one at the
// edge of a measured table (l/D = 0.1, p/d = 1), passes as such however
// its values are typed.
inline constexpr Extended ReadingTolerance = FromEncoding({0x3FFF - 56, 0x8000000000000000});

}  // namespace tavelin::inline TAVELIN_BACKEND
