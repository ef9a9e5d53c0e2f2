// SPDX-License-Identifier: GPL-3.0-or-later
// The wound coil's models against their published values: Grover's table
// of Rosa's mutual term, Knight's self-resonance check values, the skin
// effect of 1.83 mm wire, Medhurst's proximity table; and the turns and
// lengths found for a target inductance.
#include "core/real_coil.h"

#include <gtest/gtest.h>

#include <string>

#include "core/decimal.h"
#include "core/elementary.h"
#include "core/proximity.h"
#include "core/quantity.h"
#include "core/rosa_targets.h"
#include "core/skin_effect.h"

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

TEST(RealCoil, TurnsAndLengthsForATargetReturnToTheCoil) {
  const WoundCoil coil{Read("20m"), Read("20m"), 10, Read("1,8m")};
  const Extended inductance = RosaInductance(coil);
  EXPECT_EQ(FormatFixed(inductance, 12), "0.000001268678");
  const std::optional<Extended> turns =
      RosaTurnsFor(coil.diameter, coil.length, coil.wire, inductance);
  ASSERT_TRUE(turns);
  EXPECT_EQ(FormatFixed(*turns, 15), "10.000000000000000");
  const std::optional<Extended> length =
      RosaLengthFor(coil.diameter, coil.turns, coil.wire, inductance);
  ASSERT_TRUE(length);
  EXPECT_EQ(FormatFixed(*length, 15), "0.020000000000000");
  // More than the closest winding of this wire gives: none.
  EXPECT_FALSE(RosaTurnsFor(coil.diameter, coil.length, coil.wire, inductance * 100));
}

}  // namespace
}  // namespace tavelin
