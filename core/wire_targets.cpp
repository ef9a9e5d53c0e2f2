// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wire_targets.h"

#include "core/elementary.h"
#include "core/real_coil.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

constexpr int StepLimit = 400;

struct Point {
  Extended at, excess;  // the argument, and the coil's inductance less the target
};

// The root of `excess` between `low` and `high`, or none when both ends
// lie on the same side of it.
template <typename ExcessFunction>
std::optional<Extended> NearestRoot(Extended low, Extended high, const ExcessFunction& excess) {
  Point a{low, excess(low)}, b{high, excess(high)};
  if (a.excess == 0) return a.at;
  if (b.excess == 0) return b.at;
  if ((a.excess > 0) == (b.excess > 0)) return std::nullopt;
  Extended lastWidth = b.at - a.at;
  for (int step = 0; step < StepLimit; ++step) {
    const Extended width = b.at - a.at;
    Extended next = a.at - a.excess * width / (b.excess - a.excess);
    // Halved when the secant leaves the bracket or the last three steps
    // did not halve it; geometrically while it spans decades.
    if (!(next > a.at && next < b.at) || (step % 3 == 2 && width * 2 > lastWidth))
      next = b.at > a.at * 4 ? Sqrt(a.at) * Sqrt(b.at) : a.at + width / 2;
    if (step % 3 == 2) lastWidth = width;
    if (!(next > a.at && next < b.at)) break;  // the ends are neighbours
    const Point point{next, excess(next)};
    if (point.excess == 0) return point.at;
    ((point.excess > 0) == (a.excess > 0) ? a : b) = point;
  }
  const Extended distanceA = Magnitude(a.excess), distanceB = Magnitude(b.excess);
  return distanceB < distanceA ? b.at : a.at;
}

}  // namespace

std::optional<Extended> WireTurnsFor(Extended diameter, Extended length, Extended wire,
                                     Extended target) {
  fpu::Scope scope;
  fpu::Begin(diameter, length, wire, target);
  const Extended most = Checked(length / wire);
  if (!(most >= 1)) return std::nullopt;
  return NearestRoot(1, most, [&](Extended turns) {
    return Checked(WoundCoilInductance({diameter, length, turns, wire}).value - target);
  });
}

std::optional<LengthRange> WireLengths(Extended diameter, Extended turns, Extended wire) {
  fpu::Scope scope;
  fpu::Begin(diameter, turns, wire);
  const Extended touching = Checked(turns * wire);
  const Extended flattest = Checked(diameter / 10'000);
  const LengthRange lengths{touching > flattest ? touching : flattest, Checked(diameter * 10'000)};
  if (!(lengths.shortest <= lengths.longest)) return std::nullopt;
  return lengths;
}

LeastInductance LeastWireInductance(Extended diameter, Extended turns, Extended wire,
                                    LengthRange lengths) {
  fpu::Scope scope;
  fpu::Begin(diameter, turns, wire, lengths.shortest, lengths.longest);
  const auto inductance = [&](Extended length) {
    return WoundCoilInductance({diameter, length, turns, wire}).value;
  };
  const Extended helixFrom = Checked(diameter * turns / 10);
  if (!(helixFrom < lengths.longest)) return {lengths.longest, inductance(lengths.longest)};
  Extended low = helixFrom > lengths.shortest ? helixFrom : lengths.shortest;
  Extended high = lengths.longest;
  // 1 - 1/φ, the golden section's smaller part.
  const Extended part = FromEncoding({0x3FFD, 0xC3910C8D016B07D4});
  const Extended agreement = FromEncoding({0x3FFF - 32, 0x8000000000000000});
  Extended left = low + (high - low) * part, right = high - (high - low) * part;
  Extended leftValue = inductance(left), rightValue = inductance(right);
  for (int step = 0; step < StepLimit && high - low > low * agreement; ++step) {
    if (leftValue <= rightValue) {
      high = right;
      right = left;
      rightValue = leftValue;
      left = low + (high - low) * part;
      leftValue = inductance(left);
    } else {
      low = left;
      left = right;
      leftValue = rightValue;
      right = high - (high - low) * part;
      rightValue = inductance(right);
    }
  }
  return leftValue <= rightValue ? LeastInductance{left, leftValue}
                                 : LeastInductance{right, rightValue};
}

std::optional<Extended> WireLengthFor(Extended diameter, Extended turns, Extended wire,
                                      Extended target) {
  fpu::Scope scope;
  fpu::Begin(diameter, turns, wire, target);
  const std::optional<LengthRange> lengths = WireLengths(diameter, turns, wire);
  if (!lengths) return std::nullopt;
  const auto excess = [&](Extended length) {
    return Checked(WoundCoilInductance({diameter, length, turns, wire}).value - target);
  };
  // Where Rosa's model reaches the target, the helix need not be asked.
  const Extended helixFrom = Checked(diameter * turns / 10);
  if (helixFrom > lengths->shortest && helixFrom < lengths->longest && !(excess(helixFrom) > 0))
    return NearestRoot(lengths->shortest, helixFrom, excess);
  const LeastInductance least = LeastWireInductance(diameter, turns, wire, *lengths);
  return NearestRoot(lengths->shortest, least.length, excess);
}

}  // namespace tavelin::inline TAVELIN_BACKEND
