// SPDX-License-Identifier: GPL-3.0-or-later
// The wound coil's models against their published values: Grover's table
// of Rosa's mutual term, Knight's self-resonance check values, the skin
// effect of 1.83 mm wire, Medhurst's tables; the loss at every frequency;
// the helix's integral against a 30-digit evaluation and its limits; and
// the turns and lengths found for a target inductance.
#include "core/real_coil.h"

#include <gtest/gtest.h>

#include <string>

#include "core/decimal.h"
#include "core/elementary.h"
#include "core/helix.h"
#include "core/medhurst.h"
#include "core/quantity.h"
#include "core/shortest_decimal.h"
#include "core/skin_effect.h"
#include "core/wire_targets.h"

namespace tavelin {
namespace {

Extended Read(std::string_view text) {
  return ReadQuantity(text, [](const std::string& message) { FAIL() << message; });
}

// F. W. Grover, Inductance Calculations (1946), p. 150: k_m to 4 decimals.
struct GroverRow {
  int turns;
  const char* km;
};
constexpr GroverRow GroverTable[] = {
    {1, "0.0000"},  {2, "0.1137"},  {3, "0.1663"},  {4, "0.1973"},  {5, "0.2180"},
    {6, "0.2329"},  {7, "0.2443"},  {8, "0.2532"},  {9, "0.2604"},  {10, "0.2664"},
    {11, "0.2715"}, {12, "0.2758"}, {13, "0.2795"}, {14, "0.2828"}, {15, "0.2857"},
    {16, "0.2883"}, {17, "0.2906"}, {18, "0.2927"}, {19, "0.2946"}, {20, "0.2964"},
    {21, "0.2980"}, {22, "0.2994"}, {23, "0.3008"}, {24, "0.3020"}, {25, "0.3032"},
    {26, "0.3043"}, {27, "0.3053"}, {28, "0.3062"}, {29, "0.3071"}, {30, "0.3079"},
    {31, "0.3087"}, {32, "0.3095"}, {33, "0.3102"}, {34, "0.3109"}, {35, "0.3115"},
    {36, "0.3121"}, {37, "0.3127"}, {38, "0.3132"}, {39, "0.3137"}, {40, "0.3142"},
    {41, "0.3147"}, {42, "0.3152"}, {43, "0.3156"}, {44, "0.3160"}, {45, "0.3164"},
    {46, "0.3168"}, {47, "0.3172"}, {48, "0.3175"}, {49, "0.3179"}, {50, "0.3182"},
    {55, "0.3197"}, {60, "0.3210"}, {65, "0.3221"}, {70, "0.3230"}, {75, "0.3238"},
    {80, "0.3246"}, {85, "0.3253"}, {90, "0.3259"}, {95, "0.3264"}, {100, "0.3269"},
};

// Within the table's rounding, 5e-5, except at two entries the series
// (within about 2e-8 of the exact k_m) does not round to: 0.30795 at
// N = 30, printed 0.3079, and 0.32387 at N = 75, printed 0.3238.
TEST(RealCoil, RosaMutualTermIsGroversTable) {
  fpu::Scope scope;
  const Extended rounding = Read("5e-5");
  for (const GroverRow& row : GroverTable) {
    SCOPED_TRACE(row.turns);
    const Extended km = RosaMutualTerm(row.turns);
    if (row.turns == 30 || row.turns == 75) {
      EXPECT_EQ(FormatFixed(km, 5), row.turns == 30 ? "0.30795" : "0.32387");
      continue;
    }
    const Extended difference = km - (row.turns == 1 ? Extended(0) : Read(row.km));
    EXPECT_TRUE(difference <= rounding && -difference <= rounding) << FormatFixed(km, 6);
  }
  EXPECT_EQ(FormatFixed(RosaMutualTerm(1), 20), "0.00000000000000000000");
}

// D. W. Knight, "Solenoids" (2016): air-cored coils of l/D = λ.
TEST(RealCoil, SelfResonanceGivesKnightsCheckValues) {
  struct Row {
    const char* lambda;
    const char *x, *helixVelocity, *velocityFactor;
  };
  constexpr Row rows[] = {
      {"1,678", "0.936338", "1.273787", "0.986067"},
      {"4,28", "0.415159", "1.596823", "1.386173"},
      {"8,73", "0.293298", "1.750047", "1.629989"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lambda);
    const SelfResonance resonance = SelfResonanceOf({1, Read(row.lambda), 10, Read("1m")}, 1);
    EXPECT_EQ(FormatFixed(resonance.x, 6), row.x);
    EXPECT_EQ(FormatFixed(resonance.helixVelocity, 6), row.helixVelocity);
    EXPECT_EQ(FormatFixed(resonance.velocityFactor, 6), row.velocityFactor);
  }
}

TEST(RealCoil, SkinEffectOfThirteenGaugeWire) {
  struct Row {
    const char* frequency;
    int decimals;
    const char* ratio;
  };
  constexpr Row rows[] = {
      {"100k", 6, "2.460608"},
      {"1M", 6, "7.179672"},
      {"10M", 5, "22.14436"},
      {"37M", 5, "42.36163"},
  };
  fpu::Scope scope;
  const Extended radius = Read("1,83m") / 2;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.frequency);
    const Extended depth =
        Sqrt(CopperResistivity / (Pi * Read(row.frequency) * MagneticConstant));
    EXPECT_EQ(FormatFixed(SkinEffectRatio(radius / depth), row.decimals), row.ratio);
  }
  EXPECT_EQ(FormatFixed(SkinEffectRatio(0), 20), "1.00000000000000000000");
}

TEST(RealCoil, ProximityFactorIsMedhurstsTableBetweenItsPoints) {
  struct Row {
    const char *lengthOverDiameter, *pitchOverWire, *factor;
  };
  constexpr Row rows[] = {
      {"0", "1", "5.31"},           {"1", "2", "1.67"},          {"10", "10", "1.04"},
      {"10", "1,429", "2.37"},      {"8", "5", "1.165"},         {"0,5", "2", "1.57"},
      {"1", "1,5", "2.3118907563"},  // between the tabled 1.429 and 1.667
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.lengthOverDiameter) + " " + row.pitchOverWire);
    const std::string_view lengthOverDiameter = row.lengthOverDiameter;
    const std::optional<Extended> factor = MedhurstProximityFactor(
        lengthOverDiameter == "0" ? Extended(0) : Read(lengthOverDiameter),
        Read(row.pitchOverWire));
    ASSERT_TRUE(factor);
    const std::string text = row.factor;
    EXPECT_EQ(FormatFixed(*factor, static_cast<int>(text.size() - 2)), text);
  }
  EXPECT_FALSE(MedhurstProximityFactor(Read("10,001"), 2));
  EXPECT_FALSE(MedhurstProximityFactor(1, Read("10,001")));
  EXPECT_FALSE(MedhurstProximityFactor(1, Read("0,999")));
}

TEST(RealCoil, TransverseFieldLossAndItsLimits) {
  struct Row {
    const char* q;
    const char* loss;
  };
  constexpr Row rows[] = {{"1", "0.224410"}, {"2", "1.477233"}, {"5", "4.487931"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.q);
    EXPECT_EQ(FormatFixed(RoundWireLossOf(Read(row.q)).transverse, 6), row.loss);
  }
  fpu::Scope scope;
  // q⁴/4 for small q, on both sides of where the series takes over;
  // q - 1/2 and q/2 + 1/4 for large q.
  for (const char* small : {"1e-3", "1e-6"}) {
    SCOPED_TRACE(small);
    const Extended q = Read(small);
    const Extended relative = RoundWireLossOf(q).transverse / (q * q * q * q / 4) - 1;
    EXPECT_TRUE(Magnitude(relative) < Read("1e-6")) << FormatFixed(relative, 20);
  }
  const RoundWireLoss large = RoundWireLossOf(10'000);
  EXPECT_EQ(FormatFixed(large.transverse, 3), "9999.500");
  EXPECT_EQ(FormatFixed(large.skin, 3), "5000.250");
  EXPECT_EQ(FormatFixed(RoundWireLossOf(0).transverse, 20), "0.00000000000000000000");
}

// 1 mm copper wire, l/D = 1, p/d = 1.25, Φ = 3.17: the skin effect plus
// the proximity's eddy currents, Rdc itself at DC.
TEST(RealCoil, ResistanceAtEveryFrequency) {
  struct Row {
    const char* frequency;
    const char* ratio;
  };
  constexpr Row rows[] = {
      {"1m", "1.000000"}, {"10k", "1.0925"}, {"100k", "3.5236"}, {"1M", "11.703"}, {"10M", "37.631"}};
  const WoundCoil coil{Read("25m"), Read("25m"), 20, Read("1m")};
  const WireInductance inductance = WoundCoilInductance(coil);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.frequency);
    const CoilAtFrequency at =
        CoilAt(coil, inductance, Read("1T"), Read(row.frequency), Read("3,17"));
    const std::string expected = row.ratio;
    fpu::Scope scope;
    EXPECT_EQ(FormatFixed(at.acResistance / at.dcResistance,
                          static_cast<int>(expected.size() - expected.find('.') - 1)),
              expected);
  }
}

// The integral against mpmath's at 24 to 30 digits: D = 20 mm, 1.8 mm wire
// unless named, from close-wound (p/D = 0.09) through the least (near
// l = 150 mm) to a wire 200 m long, a single turn, a part of a turn, and
// a thousand turns.
TEST(RealCoil, HelixInductanceIsTheIntegral) {
  struct Row {
    const char *length, *turns, *wire, *nanohenries;
  };
  constexpr Row rows[] = {
      {"18m", "10", "1,8m", "1355.95246291429355012"},
      {"50m", "10", "1,8m", "706.888243834995592072"},
      {"100m", "10", "1,8m", "510.99076687925382265"},
      {"150m", "10", "1,8m", "478.718856193751999493"},
      {"200m", "10", "1,8m", "491.424598120852189766"},
      {"2m", "1", "1,8m", "34.2126518799558580934"},
      {"50m", "10,5", "1,8m", "770.918640019478826812"},
      {"200", "10", "1,8m", "490184.899743164639485"},
      {"100m", "30,25", "0,9m", "3526.33376296986407142"},
      // Past 32 turns from their peaks, summed by Euler-Maclaurin.
      {"20", "1000", "1,8m", "67866.16105683591195034"},
      {"20", "1000,5", "1,8m", "67888.67801879897407481"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.length) + " " + row.turns);
    const Extended inductance =
        HelixInductance({Read("20m"), Read(row.length), Read(row.turns), Read(row.wire)});
    fpu::Scope scope;
    const Extended expected = Read(row.nanohenries) / 1'000'000'000;
    EXPECT_TRUE(Magnitude(inductance / expected - 1) < Read("1e-17"))
        << ShortestDecimal(inductance);
  }
}

TEST(RealCoil, HelixLimits) {
  fpu::Scope scope;
  const auto relative = [](Extended value, Extended expected) {
    return Magnitude(value / expected - 1);
  };
  // Nearly straight: one turn 2 µm across, 1 m long, is the straight wire's
  // (μ0/2π) ℓ (ln(2ℓ/a) - 3/4).
  const Extended a = Read("0,9m");
  const Extended straight =
      MagneticConstant / (Pi * 2) * (Log(Extended(2) / a) - Read("0,75"));
  EXPECT_LT(relative(HelixInductance({Read("2u"), 1, 1, Read("1,8m")}), straight), Read("1e-3"));
  // One turn, nearly closed: near the loop's μ0R(ln(8R/a) - 7/4).
  const Extended radius = Read("10m");
  const Extended loop = MagneticConstant * radius * (Log(radius * 8 / a) - Read("1,75"));
  EXPECT_LT(relative(HelixInductance({Read("20m"), Read("2m"), 1, Read("1,8m")}), loop),
            Read("1e-2"));
  // Closely wound, where Rosa's corrections hold: the two agree as the pitch
  // shrinks, within 0.4 % up to p = D/10.
  for (const char* length : {"20m", "10m", "5m"}) {
    SCOPED_TRACE(length);
    const WoundCoil coil{Read("20m"), Read(length), 10, Read("0,5m")};
    EXPECT_LT(relative(HelixInductance(coil), RosaInductance(coil)), Read("4e-3"));
  }
}

TEST(RealCoil, EachPitchHasItsModel) {
  struct Row {
    const char *diameter, *length, *turns;
    WireModel model;
  };
  // p = D/10 typed either way is Rosa's; a little more is the helix's.
  constexpr Row rows[] = {
      {"20m", "20m", "10", WireModel::Rosa},      {"0,02", "0,2", "100", WireModel::Rosa},
      {"0,1", "0,01", "1", WireModel::Rosa},      {"20m", "20,001m", "10", WireModel::Helix},
      {"20m", "200", "10", WireModel::Helix},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.diameter) + " " + row.length + " " + row.turns);
    const WoundCoil coil{Read(row.diameter), Read(row.length), Read(row.turns), Read("1m")};
    EXPECT_EQ(WoundCoilInductance(coil).model, row.model);
  }
}

TEST(RealCoil, GroundedSelfCapacitanceIsMedhurstsTable) {
  fpu::Scope scope;
  struct Row {
    const char *lengthOverDiameter, *factor;
  };
  constexpr Row rows[] = {{"0,1", "0.96"}, {"1", "0.46"}, {"0,75", "0.465"}, {"50", "5.80"},
                          {"2", "0.50"},   {"45", "5.20"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lengthOverDiameter);
    const std::optional<Extended> factor =
        MedhurstSelfCapacitanceFactor(Read(row.lengthOverDiameter));
    ASSERT_TRUE(factor);
    const std::string text = row.factor;
    EXPECT_EQ(FormatFixed(*factor, static_cast<int>(text.size() - 2)), text);
  }
  EXPECT_FALSE(MedhurstSelfCapacitanceFactor(Read("0,099")));
  EXPECT_FALSE(MedhurstSelfCapacitanceFactor(Read("50,01")));
  // H · D in cm: 0.46 pF/cm · 2 cm.
  const std::optional<Extended> capacitance =
      GroundedSelfCapacitance({Read("20m"), Read("20m"), 10, Read("1m")});
  ASSERT_TRUE(capacitance);
  EXPECT_EQ(FormatFixed(*capacitance * Read("1T"), 6), "0.920000");
}

// Where p = D/10, the two models part by about 0.1 %, and a target within
// that step may be met on either side: this coil's pitch is D/13.
TEST(RealCoil, TurnsAndLengthsForATargetReturnToTheCoil) {
  const WoundCoil coil{Read("20m"), Read("15m"), 10, Read("1,2m")};
  const Extended inductance = RosaInductance(coil);
  EXPECT_EQ(FormatFixed(inductance, 12), "0.000001564286");
  const std::optional<Extended> turns =
      WireTurnsFor(coil.diameter, coil.length, coil.wire, inductance);
  ASSERT_TRUE(turns);
  EXPECT_EQ(FormatFixed(*turns, 15), "10.000000000000000");
  const std::optional<Extended> length =
      WireLengthFor(coil.diameter, coil.turns, coil.wire, inductance);
  ASSERT_TRUE(length);
  EXPECT_EQ(FormatFixed(*length, 15), "0.015000000000000");
  // More than the closest winding of this wire gives: none.
  EXPECT_FALSE(WireTurnsFor(coil.diameter, coil.length, coil.wire, inductance * 100));
}

// L falls as the turns draw apart, to its least near p/D = 0.75, then rises
// as the helix straightens: the length for 1 uH lies on the falling branch,
// the helix's, and below the least there is none.
TEST(RealCoil, LengthsOnTheFallingBranch) {
  fpu::Scope scope;
  const Extended diameter = Read("20m"), wire = Read("1,8m");
  const std::optional<Extended> length = WireLengthFor(diameter, 10, wire, Read("1u"));
  ASSERT_TRUE(length);
  EXPECT_EQ(FormatFixed(*length * 1000, 3), "28.980");
  const WireInductance back = WoundCoilInductance({diameter, *length, 10, wire});
  EXPECT_EQ(back.model, WireModel::Helix);
  EXPECT_EQ(FormatFixed(back.value * Read("1G"), 3), "1000.000");
  const LeastInductance least =
      LeastWireInductance(diameter, 10, wire, *WireLengths(diameter, 10, wire));
  EXPECT_EQ(FormatFixed(least.inductance * Read("1G"), 3), "478.624");
  EXPECT_EQ(FormatFixed(least.length * 1000, 1), "153.5");
  EXPECT_FALSE(WireLengthFor(diameter, 10, wire, Read("478n")));
}

}  // namespace
}  // namespace tavelin
