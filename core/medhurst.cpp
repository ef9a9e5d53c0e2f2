// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/medhurst.h"

#include <array>

#include "core/reading_tolerance.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

// Medhurst 1947, Table: Φ in thousandths, a row for each l/D (in tenths),
// a column for each p/d (in thousandths, as printed: 10/9 as 1.111). Two
// reprints disagree at l/D = 10, p/d = 1.429 (2.27 and 2.37); 2.37 is
// taken, as it fits its column (2.29, 2.34, 2.37 for l/D = 6, 8, 10).
constexpr std::array<int, 11> LengthsOverDiameter = {0, 2, 4, 6, 8, 10, 20, 40, 60, 80, 100};
constexpr std::array<int, 10> PitchesOverWire = {1000, 1111, 1250, 1429, 1667,
                                                 2000, 2500, 3333, 5000, 10000};
constexpr std::array<std::array<int, 10>, 11> Factors = {{
    {5310, 3730, 2740, 2120, 1740, 1440, 1200, 1160, 1070, 1020},
    {5450, 3840, 2830, 2200, 1770, 1480, 1290, 1190, 1080, 1020},
    {5650, 3990, 2970, 2280, 1830, 1540, 1330, 1210, 1080, 1030},
    {5800, 4110, 3100, 2380, 1890, 1600, 1380, 1220, 1100, 1030},
    {5800, 4170, 3200, 2440, 1920, 1640, 1420, 1230, 1100, 1030},
    {5550, 4100, 3170, 2470, 1940, 1670, 1450, 1240, 1100, 1030},
    {4100, 3360, 2740, 2320, 1980, 1740, 1500, 1280, 1130, 1040},
    {3540, 3050, 2600, 2270, 2010, 1780, 1540, 1320, 1150, 1040},
    {3310, 2920, 2600, 2290, 2030, 1800, 1560, 1340, 1160, 1040},
    {3200, 2900, 2620, 2340, 2080, 1810, 1570, 1340, 1165, 1040},
    {3230, 2930, 2650, 2370, 2100, 1830, 1580, 1350, 1170, 1040},
}};

// Medhurst 1947, the widely reprinted table of H in hundredths of a pF per
// cm, for l/D in hundredths. One copy in circulation has 0.7 at l/D = 0.7
// where its neighbours make the printed 0.47 plain.
constexpr std::array<int, 33> CapacitanceLengthsOverDiameter = {
    10,  15,  20,  25,  30,  35,  40,  45,  50,  60,   70,   80,   90,   100,  150,  200, 250,
    300, 350, 400, 450, 500, 600, 700, 800, 900, 1000, 1500, 2000, 2500, 3000, 4000, 5000};
constexpr std::array<int, 33> CapacitanceFactors = {
    96, 79, 70, 64, 60, 57, 54,  52,  50,  48,  47,  46,  46,  46,  47,  50, 56,
    61, 67, 72, 77, 81, 92, 101, 112, 122, 132, 186, 236, 290, 340, 460, 580};

// The cell of a grid that holds `value` (the last cell for its upper end)
// and the fraction of the way across it; none outside the grid. A value
// within ReadingTolerance of an end is that end.
struct Place {
  std::size_t cell;
  Extended fraction;
};
template <std::size_t Size>
std::optional<Place> PlaceIn(const std::array<int, Size>& grid, int scale, Extended value) {
  const Extended first = Extended(grid.front()) / scale, last = Extended(grid.back()) / scale;
  if (value < first && value >= first - first * ReadingTolerance) value = first;
  if (value > last && value <= last + last * ReadingTolerance) value = last;
  if (!(value >= first && value <= last)) return std::nullopt;
  std::size_t cell = 0;
  while (cell + 2 < Size && value >= Extended(grid[cell + 1]) / scale) ++cell;
  const Extended low = Extended(grid[cell]) / scale, high = Extended(grid[cell + 1]) / scale;
  return Place{cell, (value - low) / (high - low)};
}

}  // namespace

std::optional<Extended> MedhurstProximityFactor(Extended lengthOverDiameter,
                                                Extended pitchOverWire) {
  fpu::Scope scope;
  fpu::Begin(lengthOverDiameter, pitchOverWire);
  const std::optional<Place> row = PlaceIn(LengthsOverDiameter, 10, lengthOverDiameter);
  const std::optional<Place> column = PlaceIn(PitchesOverWire, 1000, pitchOverWire);
  if (!row || !column) return std::nullopt;
  const auto at = [](std::size_t r, std::size_t c) { return Extended(Factors[r][c]) / 1000; };
  const auto across = [&](std::size_t r) {
    const Extended left = at(r, column->cell), right = at(r, column->cell + 1);
    return left + (right - left) * column->fraction;
  };
  const Extended below = across(row->cell), above = across(row->cell + 1);
  return Checked(below + (above - below) * row->fraction);
}

std::optional<Extended> MedhurstSelfCapacitanceFactor(Extended lengthOverDiameter) {
  fpu::Scope scope;
  fpu::Begin(lengthOverDiameter);
  const std::optional<Place> place =
      PlaceIn(CapacitanceLengthsOverDiameter, 100, lengthOverDiameter);
  if (!place) return std::nullopt;
  const Extended low = Extended(CapacitanceFactors[place->cell]) / 100;
  const Extended high = Extended(CapacitanceFactors[place->cell + 1]) / 100;
  return Checked(low + (high - low) * place->fraction);
}

}  // namespace tavelin::inline TAVELIN_BACKEND
