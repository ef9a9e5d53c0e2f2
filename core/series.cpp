// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/series.h"

#include <array>
#include <cstdint>

#include "core/ascii.h"
#include "core/quantity.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

constexpr std::array<short, 24> E24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                       33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// clang-format off
constexpr std::array<short, 192> E192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};
// clang-format on

// The coarser series take every second, fourth or eighth value of a finer one.
template <std::size_t Step, std::size_t N>
constexpr std::array<short, N / Step> EveryNth(const std::array<short, N>& finer) {
  std::array<short, N / Step> coarser{};
  for (std::size_t i = 0; i < coarser.size(); ++i) coarser[i] = finer[i * Step];
  return coarser;
}

constexpr auto E12 = EveryNth<2>(E24);
constexpr auto E6 = EveryNth<4>(E24);
constexpr auto E3 = EveryNth<8>(E24);
constexpr auto E96 = EveryNth<2>(E192);
constexpr auto E48 = EveryNth<4>(E192);

const std::array<Series, 7> Table = {{
    {"E3", 2, E3},
    {"E6", 2, E6},
    {"E12", 2, E12},
    {"E24", 2, E24},
    {"E48", 3, E48},
    {"E96", 3, E96},
    {"E192", 3, E192},
}};

// The prefix letters by thousands, from 10^-12 to 10^12.
constexpr std::string_view Letters = "pnum kMGT";
constexpr int FirstLetterThousands = -4;  // p: 10^(3 · -4)

// The reader's values beyond these decades are zero, infinite or fail.
constexpr int DecadeLimit = 4900;

int FloorDivide(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

std::span<const Series> AllSeries() { return Table; }

const Series* FindSeries(std::string_view name) {
  for (const Series& series : Table)
    if (EqualIgnoringAsciiCase(series.name, name)) return &series;
  return nullptr;
}

SeriesPosition Next(const Series& series, SeriesPosition position) {
  if (position.index + 1 < static_cast<int>(series.mantissas.size()))
    return {position.decade, position.index + 1};
  return {position.decade + 1, 0};
}

std::string SeriesText(const Series& series, SeriesPosition position) {
  std::string digits = std::to_string(series.mantissas[position.index]);
  const int thousands = FloorDivide(position.decade, 3);
  const int letter = thousands - FirstLetterThousands;
  const bool lettered = letter >= 0 && letter < static_cast<int>(Letters.size());
  // Digits before the point: 1 to 3 with a letter, 1 with an exponent.
  const int whole = lettered ? position.decade - 3 * thousands + 1 : 1;
  while (static_cast<int>(digits.size()) < whole) digits += '0';
  std::string text = digits.substr(0, whole);
  std::string fraction = digits.substr(whole);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "," + fraction;
  if (!lettered) return text + "e" + std::to_string(position.decade);
  return Letters[letter] == ' ' ? text : text + Letters[letter];
}

std::optional<SeriesValue> SeriesValueAt(const Series& series, SeriesPosition position) {
  if (position.decade < -DecadeLimit || position.decade > DecadeLimit) return std::nullopt;
  std::string text = SeriesText(series, position);
  const Extended value = ReadQuantityValue(text).value;
  return SeriesValue{position, std::move(text), value};
}

SeriesNeighbours NeighboursInSeries(const Series& series, Extended value) {
  const Encoding80 encoding = EncodingOf(value);
  const int biasedExponent = encoding.signAndExponent & 0x7FFF;
  if ((encoding.signAndExponent & 0x8000) != 0 || biasedExponent == 0x7FFF || !(value > 0))
    return {};

  // The decade from the binary exponent (log10 2 ≈ 78913 / 2^18), then
  // corrected so that the decade's first value <= value < the next one's.
  const auto first = [&](int decade) { return SeriesValueAt(series, {decade, 0}); };
  int decade = static_cast<int>((std::int64_t{biasedExponent - 16383} * 78913) >> 18);
  if (decade < -DecadeLimit || decade >= DecadeLimit) return {};
  while (decade > -DecadeLimit && value < first(decade)->value) --decade;
  while (decade < DecadeLimit && value >= first(decade + 1)->value) ++decade;

  // The last mantissa of the decade whose value is <= value.
  int low = 0, high = static_cast<int>(series.mantissas.size());
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    if (SeriesValueAt(series, {decade, middle})->value <= value)
      low = middle;
    else
      high = middle;
  }
  SeriesNeighbours neighbours;
  neighbours.below = SeriesValueAt(series, {decade, low});
  if (!(neighbours.below->value <= value)) return {};  // beyond the reader's smallest decade
  neighbours.above = neighbours.below->value == value
                         ? neighbours.below
                         : SeriesValueAt(series, Next(series, {decade, low}));
  return neighbours;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
