// SPDX-License-Identifier: GPL-3.0-or-later
// The preferred number series of IEC 60063 for resistors, capacitors and
// inductors. A series value is what the quantity reader gives for its text,
// written as a user types it: the prefix letter of its thousands and a comma
// for the point ("4,7n", "47n", "470n", "12m", "1,5k", "4,75u"), and an
// exponent beyond the letters ("4,7e-15").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/floating_point.h"

namespace tavelin::inline TAVELIN_BACKEND {

// The series' mantissas in one decade, in significant digits: E24's 4.7 is
// 47, E96's 4.75 is 475. E3 to E24 keep the standard's historical values
// (2.7, 3.3, 3.9, 4.7, 8.2 ...), not rounded powers of ten.
struct Series {
  std::string_view name;  // "E3" ... "E192"
  int digits;             // significant digits of each mantissa
  std::span<const short> mantissas;
};

// E3, E6, E12, E24, E48, E96, E192.
std::span<const Series> AllSeries();

// The series named `name`, ignoring case ("E12", "e12"), or none.
const Series* FindSeries(std::string_view name);

// Where a value sits in a series: the decimal exponent of its first digit
// and its mantissa's index, 4,7n in E12 being {-9, 8}.
struct SeriesPosition {
  int decade;
  int index;

  friend bool operator==(const SeriesPosition&, const SeriesPosition&) = default;
};

// The next position up the series.
SeriesPosition Next(const Series& series, SeriesPosition position);

// The text of the value at `position`, as the user types it:
//   E12 {-9, 8} -> "4,7n";  E12 {-8, 8} -> "47n";  E96 {-6, 65} -> "4,75u"
//   E12 {-15, 8} -> "4,7e-15";  E3 {0, 0} -> "1";  E24 {3, 2} -> "1,2k"
std::string SeriesText(const Series& series, SeriesPosition position);

struct SeriesValue {
  SeriesPosition position;
  std::string text;
  Extended value;  // what the quantity reader gives for `text`
};

struct SeriesNeighbours {
  std::optional<SeriesValue> below;  // the largest series value <= the value
  std::optional<SeriesValue> above;  // the smallest series value >= the value
};

// The series values on either side of a positive finite value, both the
// same value when it is one. A side whose text the reader cannot give (far
// beyond the prefix letters, near the ends of the range) is left out, and
// so are both sides for zero, negative values, infinities and NaNs.
//   E12, 50.2e-12 -> below "47p", above "56p"
SeriesNeighbours NeighboursInSeries(const Series& series, Extended value);

// The value at `position`, or none where the reader cannot give it.
std::optional<SeriesValue> SeriesValueAt(const Series& series, SeriesPosition position);

}  // namespace tavelin::inline TAVELIN_BACKEND
