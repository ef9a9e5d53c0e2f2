// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rosa_targets.h"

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

std::optional<Extended> RosaTurnsFor(Extended diameter, Extended length, Extended wire,
                                     Extended target) {
  fpu::Scope scope;
  fpu::Begin(diameter, length, wire, target);
  const Extended most = Checked(length / wire);
  if (!(most >= 1)) return std::nullopt;
  return NearestRoot(1, most, [&](Extended turns) {
    return Checked(RosaInductance({diameter, length, turns, wire}) - target);
  });
}

std::optional<Extended> RosaLengthFor(Extended diameter, Extended turns, Extended wire,
                                      Extended target) {
  fpu::Scope scope;
  fpu::Begin(diameter, turns, wire, target);
  const Extended touching = Checked(turns * wire);
  const Extended flattest = Checked(diameter / 10'000);
  const Extended shortest = touching > flattest ? touching : flattest;
  const Extended longest = Checked(diameter * 10'000);
  if (!(shortest <= longest)) return std::nullopt;
  return NearestRoot(shortest, longest, [&](Extended length) {
    return Checked(RosaInductance({diameter, length, turns, wire}) - target);
  });
}

}  // namespace tavelin::inline TAVELIN_BACKEND
