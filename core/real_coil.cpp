// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/real_coil.h"

#include "core/bessel.h"
#include "core/helix.h"
#include "core/medhurst.h"
#include "core/calculators.h"
#include "core/elementary.h"
#include "core/nagaoka.h"
#include "core/nagaoka_coil.h"
#include "core/skin_effect.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

constexpr Extended Half = FromEncoding({0x3FFE, 0x8000000000000000});
constexpr Extended LnTwoPi = FromEncoding({0x3FFF, 0xEB3F8E4325F5A535});
constexpr Extended PiSquared = FromEncoding({0x4002, 0x9DE9E64DF22EF2D2});
constexpr Extended GroverCoefficient = FromEncoding({0x3FFD, 0xA9642B78A9B4EFB6});  // 0.33084236
constexpr Extended SeventhCoefficient = FromEncoding({0x3FF5, 0x9C4DA9003EEA209B});  // 0.0011925
constexpr Extended AxialOffset = FromEncoding({0x3FFB, 0xEF9DB22D0E560419});  // 0.117
constexpr Extended ArcCoshOffset = FromEncoding({0x3FFF, 0x81EB851EB851EB85});  // 1.015
constexpr Extended ThreeQuarters = FromEncoding({0x3FFE, 0xC000000000000000});
constexpr Extended Negligible = FromEncoding({0x3FFF - 62, 0x8000000000000000});  // 2^-62
constexpr int StepLimit = 200;

Extended Pitch(const WoundCoil& coil) { return Checked(coil.length / coil.turns); }

Extended WireLength(const WoundCoil& coil) {
  const Extended around = Checked(Pi * coil.diameter * coil.turns);
  return Checked(Sqrt(around * around + coil.length * coil.length));
}

// K(D/l), Nagaoka's coefficient of the coil's own shape.
Extended ShapeCoefficient(const WoundCoil& coil) {
  return NagaokaCoefficient(Checked(coil.diameter / coil.length));
}

// The t in (0, π/2) with t·sin t = β·cos t, which rises from -β to π/2
// across the interval: Newton's steps, halving the bracket where a step
// would leave it.
Extended RootOfTTanT(Extended beta) {
  Extended low = 0, high = Pi / 2;
  Extended t = high * beta / (beta + 1);
  for (int step = 0; step < StepLimit; ++step) {
    const SineAndCosine sc = SinCos(t);
    const Extended value = t * sc.sine - beta * sc.cosine;
    if (value == 0) break;
    (value > 0 ? high : low) = t;
    const Extended slope = sc.sine * (beta + 1) + t * sc.cosine;
    Extended next = t - value / slope;
    if (!(next > low && next < high)) next = (low + high) / 2;
    const bool settled = Magnitude(next - t) <= t * Negligible;
    t = next;
    if (settled || !(low < high)) break;
  }
  return Checked(t);
}

}  // namespace

Extended RosaMutualTerm(Extended turns) {
  fpu::Scope scope;
  fpu::Begin(turns);
  static const Extended c9 = [] {
    fpu::Scope inner;
    return Checked(-LnTwoPi + 1 + Half + GroverCoefficient + Extended(1) / 120 -
                   Extended(1) / 504 + SeventhCoefficient);
  }();
  const Extended u = Checked(1 / turns), u2 = u * u;
  const Extended odd =
      GroverCoefficient +
      u2 * (Extended(1) / 120 - u2 * (Extended(1) / 504 - u2 * (SeventhCoefficient - c9 * u2)));
  return Checked((LnTwoPi - 1 - Half) - Log(turns) * u / 6 - u * odd);
}

Extended RosaInductance(WoundCoil coil) {
  fpu::Scope scope;
  fpu::Begin(coil.diameter, coil.length, coil.turns, coil.wire);
  const Extended sheet = NagaokaCoilInductance(Checked(coil.diameter / 1000),
                                               Checked(coil.length / 1000), coil.turns);
  const Extended self = Checked(Extended(5) / 4 - Log(Checked(Pitch(coil) * 2 / coil.wire)));
  const Extended correction = Checked(MagneticConstant * (coil.diameter / 2) * coil.turns *
                                      (self + RosaMutualTerm(coil.turns)));
  return Checked(sheet - correction);
}

Extended SelfCapacitance(WoundCoil coil, Extended permittivity) {
  fpu::Scope scope;
  fpu::Begin(coil.diameter, coil.length, coil.turns, permittivity);
  const Extended lambda = Checked(coil.length / coil.diameter);
  const Extended pitchAngle = Checked(Pitch(coil) / (Pi * coil.diameter));
  const Extended cosSquared = Checked(1 - pitchAngle * pitchAngle);
  const Extended k = ShapeCoefficient(coil);
  const Extended timeDelay = Checked(ElectricConstant * 4 / Pi * lambda *
                                     (1 + (1 / k - 1) * (1 + permittivity) / 2));
  const Extended axialField =
      Checked(ElectricConstant * 2 * (permittivity + 1) / LogOnePlus(Checked(PiSquared * lambda)));
  return Checked(coil.diameter * (timeDelay / cosSquared + axialField));
}

WireInductance WoundCoilInductance(WoundCoil coil) {
  fpu::Scope scope;
  fpu::Begin(coil.diameter, coil.length, coil.turns, coil.wire);
  const Extended rosaUpTo = Checked(coil.diameter + coil.diameter * ReadingTolerance);
  if (Checked(Pitch(coil) * 10) <= rosaUpTo) return {RosaInductance(coil), WireModel::Rosa};
  return {HelixInductance(coil), WireModel::Helix};
}

std::optional<Extended> GroundedSelfCapacitance(WoundCoil coil) {
  fpu::Scope scope;
  fpu::Begin(coil.diameter, coil.length);
  const std::optional<Extended> factor =
      MedhurstSelfCapacitanceFactor(Checked(coil.length / coil.diameter));
  if (!factor) return std::nullopt;
  // H pF/cm · D cm = H · D · 1e-10 F.
  return Checked(*factor * coil.diameter / 10'000'000'000);
}

SelfResonance SelfResonanceOf(WoundCoil coil, Extended permittivity) {
  fpu::Scope scope;
  fpu::Begin(coil.diameter, coil.length, coil.turns, permittivity);
  SelfResonance result;
  const Extended lambda = Checked(coil.length / coil.diameter);
  result.x = Checked(Pi / (lambda * 2) +
                     AxialOffset * Exp(Checked(-22 * Exp(Checked(-ThreeQuarters * lambda)))));
  const Extended k = ShapeCoefficient(coil);
  const Extended radialPermittivity = Checked((1 + k + permittivity * (1 - k)) / 2);
  const Extended straightVelocity = Checked(1 / Sqrt(radialPermittivity));
  const BesselProducts bessel = ModifiedBesselProducts(result.x);
  result.helixVelocity = Checked(straightVelocity * Sqrt(bessel.i0k0 / bessel.i1k1));
  const Extended freeField =
      Checked(ElectricConstant * 2 * radialPermittivity / (1 + LogOnePlus(lambda)));
  const Extended axialField = Checked(ElectricConstant * (permittivity + 1) /
                                      ArcCosh(Checked(ArcCoshOffset + lambda * lambda)));
  const Extended impedance =
      Checked(straightVelocity * (MagneticConstant * SpeedOfLight / (Pi * 2)) *
              Sqrt(bessel.i0k0 * bessel.i1k1 * 2));
  const Extended b =
      Checked(lambda / (Pi * SpeedOfLight * (freeField + axialField) * impedance));
  // tan(π VF / (2 v_fh)) = b / VF as t·tan t = β, t = π VF / (2 v_fh).
  const Extended quarterTurn = Checked(Pi / (result.helixVelocity * 2));
  const Extended t = RootOfTTanT(Checked(b * quarterTurn));
  result.velocityFactor = Checked(t / quarterTurn);
  result.wireLength = WireLength(coil);
  result.frequency = Checked(result.velocityFactor * SpeedOfLight / (result.wireLength * 2));
  return result;
}

CoilAtFrequency CoilAt(WoundCoil coil, const WireInductance& inductance, Extended selfResonance,
                       Extended frequency, Extended proximity) {
  fpu::Scope scope;
  CoilAtFrequency result;
  result.inductance = inductance.value;
  fpu::Begin(coil.diameter, coil.length, coil.turns, coil.wire, result.inductance, selfResonance,
             frequency, proximity);
  const Extended section = Checked(Pi * coil.wire * coil.wire / 4);
  result.dcResistance = Checked(CopperResistivity * WireLength(coil) / section);
  const Extended skinDepth =
      Checked(Sqrt(CopperResistivity / (Pi * frequency * MagneticConstant)));
  const RoundWireLoss loss = RoundWireLossOf(Checked(coil.wire / 2 / skinDepth));
  const Extended factor = Checked(loss.skin + (proximity - 1) / 2 * loss.transverse);
  result.acResistance = Checked(result.dcResistance * factor);
  const Extended ratio = Checked(frequency / selfResonance);
  const Extended below = Checked(1 - ratio * ratio);
  result.effectiveInductance = Checked(result.inductance / below);
  result.reactance = Checked(frequency * TwoPi * result.effectiveInductance);
  const Extended effectiveResistance = Checked(result.acResistance / (below * below));
  result.quality = Checked(result.reactance / effectiveResistance);
  return result;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
