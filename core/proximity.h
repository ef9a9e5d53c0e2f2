// SPDX-License-Identifier: GPL-3.0-or-later
// Medhurst's proximity factor Φ: a single-layer coil's resistance at high
// frequency against the skin-effect resistance of the same wire laid
// straight, from his measurements (empirical; R. G. Medhurst, "H.F.
// Resistance and Self-Capacitance of Single-Layer Solenoids", Wireless
// Engineer, Feb. 1947 pp. 35-43 and Mar. 1947 pp. 80-92).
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

}  // namespace tavelin::inline TAVELIN_BACKEND
