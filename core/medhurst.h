// SPDX-License-Identifier: GPL-3.0-or-later
// Medhurst's two tables of single-layer coils, from his measurements
// (empirical; R. G. Medhurst, "H.F. Resistance and Self-Capacitance of
// Single-Layer Solenoids", Wireless Engineer, Feb. 1947 pp. 35-43 and
// Mar. 1947 pp. 80-92): the proximity factor Φ, a coil's resistance at high
// frequency against the skin-effect resistance of the same wire laid
// straight; and the self-capacitance of a coil grounded at one end.
#pragma once

#include <optional>

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

// Φ for the winding length over the diameter, l/D, and the pitch over the
// wire's diameter, p/d, interpolated bilinearly in Medhurst's table, which
// spans l/D from 0 to 10 and p/d from 1 to 10. None outside it.
//   MedhurstProximityFactor(1, 2)   -> 1.67  (a tabled point)
//   MedhurstProximityFactor(1, 1.5) -> about 2.30
//   MedhurstProximityFactor(12, 2)  -> none
std::optional<Extended> MedhurstProximityFactor(Extended lengthOverDiameter,
                                                Extended pitchOverWire);

// Medhurst's H in pF per cm of diameter, C = H·D, for l/D from 0.1 to 50,
// interpolated linearly in his table; none outside it. Measured on coils
// standing on one grounded end, wound on polystyrene rods, which he found
// made no difference; about 5 % by his account.
//   MedhurstSelfCapacitanceFactor(1)    -> 0.46
//   MedhurstSelfCapacitanceFactor(0.75) -> 0.465
//   MedhurstSelfCapacitanceFactor(0.05) -> none
std::optional<Extended> MedhurstSelfCapacitanceFactor(Extended lengthOverDiameter);

}  // namespace tavelin::inline TAVELIN_BACKEND
