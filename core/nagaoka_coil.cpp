// SPDX-License-Identifier: GPL-3.0-or-later
// In units of A = D'·N²·NagaokaScale / 1000, the coil's inductance is
// G(u) = u·K(u) of the ratio u = D'/l' alone, and G rises with u. A table
// of G over the ratios gives the first guess of u for a target, and the
// slope of the inverse there gives one Newton step; the secant method
// then refines the length against the coil's own inductance.
#include "core/nagaoka_coil.h"

#include <algorithm>
#include <array>

#include "core/calculators.h"
#include "core/nagaoka.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

struct RatioPoint {
  Extended ratio;   // u
  Extended scaled;  // G(u)
};
// u = 2^(j/32) for j = -480 ... 480.
using RatioTable = std::array<RatioPoint, 961>;

const RatioTable& Table() {
  static const RatioTable table = [] {
    fpu::Scope scope;
    RatioTable points;
    const Extended step = Checked(Sqrt(Sqrt(Sqrt(Sqrt(Sqrt(Extended(2)))))));
    Extended ratio = FromEncoding({0x3FFF - 15, 0x8000000000000000});  // 2^-15
    for (RatioPoint& point : points) {
      point = {ratio, NagaokaShape(ratio)};
      ratio = Checked(ratio * step);
    }
    return points;
  }();
  return table;
}

// The ratio u whose G is `scaled`, and du/dG there: the cubic through the
// four tabled points around it, as u of G.
struct Guess {
  Extended ratio, slope;
};
Guess RatioFor(Extended scaled) {
  constexpr int Points = 4;
  const RatioTable& table = Table();
  const auto above = std::upper_bound(
      table.begin(), table.end(), scaled,
      [](Extended value, const RatioPoint& point) { return value < point.scaled; });
  const auto first =
      std::clamp<std::ptrdiff_t>(above - table.begin() - Points / 2, 0, table.size() - Points);
  const RatioPoint* p = table.data() + first;
  std::array<Extended, Points> offsets;
  for (int a = 0; a < Points; ++a) offsets[a] = scaled - p[a].scaled;
  Extended ratio = 0, slope = 0;
  for (int a = 0; a < Points; ++a) {
    Extended weight = p[a].ratio, product = 1, derivative = 0;
    for (int b = 0; b < Points; ++b) {
      if (b == a) continue;
      weight = weight / (p[a].scaled - p[b].scaled);
      derivative = derivative * offsets[b] + product;
      product = product * offsets[b];
    }
    ratio = ratio + weight * product;
    slope = slope + weight * derivative;
  }
  return {Checked(ratio), Checked(slope)};
}

struct Point {
  Extended length, excess;  // the coil's inductance less the target
};

// Of two points, the one whose coil comes nearer; the shorter when as near.
Point Nearer(const Point& a, const Point& b) {
  const Extended distanceA = a.excess < 0 ? -a.excess : a.excess;
  const Extended distanceB = b.excess < 0 ? -b.excess : b.excess;
  if (distanceA != distanceB) return distanceA < distanceB ? a : b;
  return a.length < b.length ? a : b;
}

// The next length up or down from a positive normal one; the length itself
// at the edges of the format, where no neighbour is looked for.
Extended Neighbour(Extended length, bool up) {
  Encoding80 encoding = EncodingOf(length);
  const int exponent = encoding.signAndExponent & 0x7FFF;
  if (exponent <= 1 || exponent >= 0x7FFE || (encoding.signAndExponent & 0x8000) != 0)
    return length;
  constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
  if (up) {
    if (++encoding.significand == 0) {
      encoding.significand = IntegerBit;
      ++encoding.signAndExponent;
    }
  } else if (encoding.significand-- == IntegerBit) {
    encoding.significand = ~std::uint64_t{0};
    --encoding.signAndExponent;
  }
  return FromEncoding(encoding);
}

constexpr int NeighbourStepLimit = 4;

// Enough to halve any bracket down to neighbouring lengths.
constexpr int StepLimit = 100;
constexpr Extended TwoUnitsInTheLastPlace = FromEncoding({0x3FFF - 62, 0x8000000000000000});

}  // namespace

Extended NagaokaFactor(Extended diameter, Extended length) {
  fpu::Scope scope;
  const Extended ratio = Checked(diameter / length);
  return Checked(NagaokaScale * NagaokaCoefficient(ratio));
}

Extended NagaokaCoilInductance(Extended diameter, Extended length, Extended turns) {
  fpu::Scope scope;
  const Extended simple = CoilInductance(diameter, length, turns);
  return Checked(simple * NagaokaFactor(diameter, length));
}

Extended NagaokaUnit(Extended diameter, Extended turns) {
  fpu::Scope scope;
  return Checked(Checked(diameter * Checked(turns * turns)) * NagaokaScale / 1000);
}

Extended NagaokaShape(Extended ratio) {
  fpu::Scope scope;
  return Checked(ratio * NagaokaCoefficient(ratio));
}

Extended NagaokaLengthFor(Extended diameter, Extended turns, Extended target) {
  fpu::Scope scope;
  fpu::Begin(diameter, turns, target);
  const auto at = [&](Extended length) {
    return Point{length, Checked(NagaokaCoilInductance(diameter, length, turns) - target)};
  };
  const RatioTable& table = Table();
  const Extended unit = NagaokaUnit(diameter, turns);
  const Extended scaled = Checked(target / unit);
  if (!(scaled >= table.front().scaled && scaled <= table.back().scaled))
    throw FloatingPointFailure(FloatingPointFailureKind::Overflow);

  // The bracket: the root lies above `shorter` and below `longer`, which
  // move in as points on either side are found.
  Extended shorter = Checked(diameter / table.back().ratio);
  Extended longer = Checked(diameter / table.front().ratio);
  const auto narrow = [&](const Point& point) {
    (point.excess >= 0 ? shorter : longer) = point.length;
  };
  const auto inside = [&](Extended length) { return shorter < length && length < longer; };
  const auto middle = [&] {
    return longer > shorter * 2 ? Checked(Sqrt(shorter) * Sqrt(longer))
                                : Checked((shorter + longer) / 2);
  };

  const Guess guess = RatioFor(scaled);
  Extended length = Checked(diameter / guess.ratio);
  if (!inside(length)) length = middle();
  Point current = at(length);
  narrow(current);
  // Newton's step, with dl'/dL = (dl'/du)(du/dG)(dG/dL) = (-l'/u) · slope / A;
  // then the secant's, each from the last two points.
  Extended change = Checked(-current.excess * current.length / guess.ratio * guess.slope / unit);
  for (int step = 0; step < StepLimit && current.excess != 0; ++step) {
    // Within two units in the last place: the neighbours settle it.
    if ((change < 0 ? -change : change) <= current.length * TwoUnitsInTheLastPlace) break;
    length = Checked(current.length - change);
    if (!inside(length)) length = middle();
    if (!inside(length)) break;  // shorter and longer are neighbours
    const Point previous = current;
    current = at(length);
    narrow(current);
    // Neighbouring lengths with the same inductance: as near as it gets.
    if (current.excess == previous.excess) break;
    change = Checked(current.excess * (current.length - previous.length) /
                     (current.excess - previous.excess));
  }

  // Settled among the neighbours: towards the root while they come nearer,
  // the nearer of the two on either side of it.
  Point best = current;
  for (int step = 0; step < NeighbourStepLimit && best.excess != 0; ++step) {
    const Extended toward = Neighbour(best.length, best.excess > 0);
    if (toward == best.length) break;
    const Point neighbour = at(toward);
    const bool crossed = (neighbour.excess > 0) != (best.excess > 0) || neighbour.excess == 0;
    const Point nearer = Nearer(best, neighbour);
    if (nearer.length != neighbour.length) break;  // no nearer: the flat of a short coil
    best = neighbour;
    if (crossed) break;
  }
  return best.length;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
