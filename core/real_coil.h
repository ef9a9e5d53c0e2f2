// SPDX-License-Identifier: GPL-3.0-or-later
// A single-layer coil as it is wound: round wire of diameter d at the
// pitch p = l / N, with the wire's own inductance, the coil's
// self-capacitance and self-resonance as it is mounted, and its losses.
// Every step is an Extended operation or a function of elementary.h,
// bessel.h and skin_effect.h, so every backend gives the same bits.
//
// The models and their sources:
//   L    for p <= D/10, Nagaoka's current sheet less Rosa's round-wire
//        correction, μ0 (D/2) N (k_s + k_m), with k_s = 5/4 - ln(2p/d) and
//        k_m the extended Grover series; a few parts in 10,000 for
//        close-wound coils (D. W. Knight, "Solenoids", 2016), within 0.4 %
//        of the helix up to p = D/10. Beyond, where the corrections'
//        straight turns no longer hold, the helix's own integral (helix.h).
//   Cs   free: Knight's self-capacitance (2016), the time-delay and the
//        induced axial-field terms, from his data for l/D >= 0.1;
//        grounded at one end: Medhurst's (medhurst.h).
//   fsrf free: Knight's half-wave helical line with end loading (2016);
//        grounded: the lumped L with Medhurst's Cs.
//   R, Q the wire's own skin effect plus the loss of the eddy currents the
//        other turns' field drives in it, F(x) + ((Φ - 1)/2)·G(x)
//        (skin_effect.h), with Medhurst's empirical proximity factor Φ
//        (medhurst.h) as the weight that makes the high-frequency limit his
//        measured Φ·F: R = Rdc at DC, rising as f² at first.
#pragma once

#include <optional>

#include "core/choices.h"
#include "core/floating_point.h"
#include "core/reading_tolerance.h"

namespace tavelin::inline TAVELIN_BACKEND {

// The constants, as Extended nearest to: μ0 = 1.25663706127e-6 H/m and
// ε0 = 8.8541878188e-12 F/m (CODATA 2022), c = 299792458 m/s, and the
// resistivity of annealed copper at 20 °C, 1.7241e-8 Ω·m (IACS).
inline constexpr Extended MagneticConstant = FromEncoding({0x3FEB, 0xA8A9B87C70114610});
inline constexpr Extended ElectricConstant = FromEncoding({0x3FDA, 0x9BC3B78AC88A7DF3});
inline constexpr Extended SpeedOfLight = 299'792'458;
inline constexpr Extended CopperResistivity = FromEncoding({0x3FE5, 0x94195C259DA71B34});

// In metres: the diameter D to the wire's centres, the winding length l
// and the bare wire's diameter d; N turns, not necessarily whole.
struct WoundCoil {
  Extended diameter, length, turns, wire;
};

// k_m(N) = ln(2π) - 3/2 - ln(N)/(6N) - 0.33084236/N - 1/(120N³)
//          + 1/(504N⁵) - 0.0011925/N⁷ + c9/N⁹, c9 making k_m(1) = 0.
//   RosaMutualTerm(10) -> 0.2664...;  RosaMutualTerm(100) -> 0.3269...
Extended RosaMutualTerm(Extended turns);

// The coil's inductance at low frequency: Nagaoka's current sheet of D,
// l and N (NagaokaCoilInductance, with D / 1000 and l / 1000 as the
// window divides them) less Rosa's correction. For d <= p and N >= 1.
Extended RosaInductance(WoundCoil coil);

// The coil's inductance at low frequency by the model that holds at its
// pitch: Rosa's for p <= D/10 (within ReadingTolerance), the helix's
// (HelixInductance) beyond.
//   D = 20 mm, N = 10, d = 1.8 mm: l = 20 mm -> 1268.68 nH, Rosa;
//   l = 100 mm -> 510.99 nH, helix
struct WireInductance {
  Extended value;
  WireModel model;
};
WireInductance WoundCoilInductance(WoundCoil coil);

// The self-capacitance in farads, on a former of relative permittivity
// `permittivity` (1 for air), with λ = l/D and K = K(D/l) Nagaoka's:
//   D · (C_TDW / cos²ψ + C_IAE),  cos²ψ = 1 - (p / (πD))²,
//   C_TDW = (4ε0/π) λ (1 + (1/K - 1)(1 + εi)/2),
//   C_IAE = 2ε0 (εi + 1) / ln(1 + π²λ).
Extended SelfCapacitance(WoundCoil coil, Extended permittivity);

// The self-capacitance of the coil grounded at one end, in farads:
// Medhurst's H(l/D) pF per cm of D. None for l/D outside 0.1 to 50.
//   D = 20 mm, l/D = 1 -> 0.92 pF
std::optional<Extended> GroundedSelfCapacitance(WoundCoil coil);

// The self-resonance: the wire's length √((πDN)² + l²), the velocity
// factor VF of the helical line and f_srf = VF · c / (2 · wire length),
// with the intermediate x and v_fh. VF is the root of
// tan(π VF / (2 v_fh)) = b / VF below v_fh.
//   air, l/D = 1.678 -> x = 0.936338..., v_fh = 1.273787..., VF = 0.986067...
struct SelfResonance {
  Extended x, helixVelocity, velocityFactor, wireLength, frequency;
};
SelfResonance SelfResonanceOf(WoundCoil coil, Extended permittivity);

// The coil at the working frequency f below its self-resonance f_srf (as
// it is mounted), with the proximity factor Φ given (medhurst.h) and
// x = (d/2) / δ, δ = √(ρ / (π f μ0)):
//   R_dc = ρ · wire length / (π d² / 4),  R_ac = R_dc · (F(x) + (Φ - 1)/2 · G(x)),
//   L_eff = L / s,  R_eff = R_ac / s²,  s = 1 - (f / f_srf)²,
//   X = 2πf · L_eff,  Q = X / R_eff,
// with the coil's L (WoundCoilInductance) given.
//   1 mm wire, l/D = 1, p/d = 1.25 (Φ = 3.17): R_ac / R_dc = 1.0925 at
//   10 kHz, 3.5236 at 100 kHz, 11.703 at 1 MHz, 37.631 at 10 MHz
struct CoilAtFrequency {
  Extended inductance, effectiveInductance, reactance, dcResistance, acResistance, quality;
};
CoilAtFrequency CoilAt(WoundCoil coil, const WireInductance& inductance, Extended selfResonance,
                       Extended frequency, Extended proximity);

}  // namespace tavelin::inline TAVELIN_BACKEND
