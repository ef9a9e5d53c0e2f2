// SPDX-License-Identifier: GPL-3.0-or-later
// The integral is split at every half turn, u = 2πk + θ. Near u = 2πk
// (k >= 1) the wire passes its neighbour k turns away, and g has a peak of
// half-width w_k = 2πk·h/R there, so the half turns next to it are cut
// into panels that halve towards the peak until the last is no wider than
// w_k; each panel takes 16-point Gauss-Legendre. Once w_k >= π a half turn
// is one panel, with the same nodes in every turn, which are computed once.
// Near u = 0, g = λ/u + O(u): the first half turn integrates g - λ/u and
// adds the integral of (T - u) λ/u in closed form.
#include "core/helix.h"

#include <array>
#include <utility>

#include "core/calculators.h"
#include "core/elementary.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

// Gauss-Legendre's 16 nodes on [-1, 1], ±x, and their weights.
constexpr std::array<std::pair<Extended, Extended>, 8> Gauss = {{
    {FromEncoding({0x3FFE, 0xFD4961326BC3EF93}), FromEncoding({0x3FF9, 0xDE6ED5A5BE108466})},
    {FromEncoding({0x3FFE, 0xF1CFAB30B7CD7E42}), FromEncoding({0x3FFA, 0xFEFD8D160932E71D})},
    {FromEncoding({0x3FFE, 0xDD9A01A8A724172F}), FromEncoding({0x3FFB, 0xC2E2773CE612BF7E})},
    {FromEncoding({0x3FFE, 0xC1622EED23935A8A}), FromEncoding({0x3FFB, 0xFF3D795D69C34D36})},
    {FromEncoding({0x3FFE, 0x9E2D2336AF45BE68}), FromEncoding({0x3FFC, 0x992FB0DE51E5F6E1})},
    {FromEncoding({0x3FFD, 0xEA812CD21D3B9267}), FromEncoding({0x3FFC, 0xAD375DDAD3AFE0AB})},
    {FromEncoding({0x3FFD, 0x902E5732119BDFAF}), FromEncoding({0x3FFC, 0xBAFC63BF06007978})},
    {FromEncoding({0x3FFB, 0xC295EB33B54FC7D0}), FromEncoding({0x3FFC, 0xC1FF5740726FDE4E})},
}};
constexpr int GaussNodes = 2 * static_cast<int>(Gauss.size());
// Panels no narrower than π/2^MaxDepth, 2e-7: enough for a peak of that
// width, a pitch of 3e-8 of the radius; the product asks from 0.06.
constexpr int MaxDepth = 24;

struct Helix {
  Extended radiusSquared;     // R²
  Extended riseSquared;       // h²
  Extended peakWidthPerTurn;  // w_k / k = 2πh/R
  Extended angle;             // T = 2πN
};

// (T - u) g(u) at the angle u, with s = sin(θ/2) of its place θ in its turn.
Extended Integrand(const Helix& helix, Extended u, Extended sineOfHalf) {
  const Extended s2 = sineOfHalf * sineOfHalf;
  const Extended numerator = helix.radiusSquared * (1 - 2 * s2) + helix.riseSquared;
  const Extended denominator = Sqrt(helix.radiusSquared * 4 * s2 + helix.riseSquared * u * u);
  return (helix.angle - u) * numerator / denominator;
}

// sin(θ/2) for 0 <= θ <= 2π.
Extended SineOfHalf(Extended theta) {
  const Extended half = theta / 2;
  return SinCos(half <= Pi / 2 ? half : Pi - half).sine;
}

// Σ w f over the panel θ in [start, end] of the turn that begins at `base`.
template <typename Function>
Extended Panel(Extended start, Extended end, const Function& f) {
  const Extended middle = (start + end) / 2, half = (end - start) / 2;
  Extended sum = 0;
  for (const auto& [x, w] : Gauss) {
    const Extended left = middle - half * x, right = middle + half * x;
    sum = sum + w * (f(left) + f(right));
  }
  return sum * half;
}

// A panel's nodes in t, the distance from a turn's start or end, with
// sin(t/2) (the same for θ = t and θ = 2π - t) and their weights.
struct Node {
  Extended t, sineOfHalf, weight;
};
using PanelNodes = std::array<Node, GaussNodes>;

PanelNodes NodesOf(Extended from, Extended to) {
  const Extended middle = (from + to) / 2, half = (to - from) / 2;
  PanelNodes nodes;
  int i = 0;
  for (const auto& [x, w] : Gauss)
    for (const Extended t : {middle - half * x, middle + half * x})
      nodes[i++] = {t, SineOfHalf(t), w * half};
  return nodes;
}

// The panels a half turn is cut into towards a peak, the same in every
// turn of every helix: the rings [π/2^(j+1), π/2^j] and the cores
// [0, π/2^j], computed once.
struct Ladder {
  std::array<PanelNodes, MaxDepth> rings;
  std::array<PanelNodes, MaxDepth + 1> cores;
};
const Ladder& LadderOfPanels() {
  static const Ladder ladder = [] {
    fpu::Scope scope;
    Ladder panels;
    Extended outer = Pi;
    for (int depth = 0; depth <= MaxDepth; ++depth) {
      if (depth < MaxDepth) panels.rings[depth] = NodesOf(outer / 2, outer);
      panels.cores[depth] = NodesOf(0, outer);
      outer = outer / 2;
    }
    return panels;
  }();
  return ladder;
}

Extended HalfTurnPanel(const Helix& helix, Extended base, bool peakAtEnd, const PanelNodes& nodes) {
  Extended sum = 0;
  for (const Node& node : nodes) {
    const Extended u = peakAtEnd ? base + (TwoPi - node.t) : base + node.t;
    sum = sum + node.weight * Integrand(helix, u, node.sineOfHalf);
  }
  return sum;
}

// θ in [start, end] of the turn at `base`, within the half turn next to a
// peak of half-width `width` at θ = 0 or, `peakAtEnd`, at θ = 2π: the
// ladder's panels of the distance t from the peak, down to one no wider
// than half the peak's; a panel the range cuts takes nodes of its own.
Extended GradedTowardsPeak(const Helix& helix, Extended base, Extended start, Extended end,
                           bool peakAtEnd, Extended width) {
  const Ladder& ladder = LadderOfPanels();
  const Extended nearest = peakAtEnd ? TwoPi - end : start;
  const Extended farthest = peakAtEnd ? TwoPi - start : end;
  Extended sum = 0, outer = Pi;
  for (int depth = 0; outer > nearest; ++depth) {
    const bool last = !(outer * 2 > width) || depth == MaxDepth;
    const Extended inner = last ? Extended(0) : outer / 2;
    const Extended from = inner > nearest ? inner : nearest;
    const Extended to = outer < farthest ? outer : farthest;
    if (from == inner && to == outer)
      sum = sum +
            HalfTurnPanel(helix, base, peakAtEnd, last ? ladder.cores[depth] : ladder.rings[depth]);
    else if (from < to)
      sum = sum + HalfTurnPanel(helix, base, peakAtEnd, NodesOf(from, to));
    if (last) break;
    outer = inner;
  }
  return sum;
}

// B_2j / (2j)!, Euler-Maclaurin's coefficients, for j = 1 to 9.
const std::array<Extended, 9>& MaclaurinCoefficients() {
  static const std::array<Extended, 9> coefficients = [] {
    fpu::Scope scope;
    constexpr std::array<std::pair<std::int64_t, std::int64_t>, 9> fractions = {{
        {1, 12},
        {-1, 720},
        {1, 30240},
        {-1, 1209600},
        {1, 47900160},
        {-691, 1307674368000},
        {1, 74724249600},
        {-3617, 10670622842880000},
        {43867, 5109094217170944000},
    }};
    std::array<Extended, 9> values;
    for (std::size_t j = 0; j < values.size(); ++j)
      values[j] = Extended(fractions[j].first) / Extended(fractions[j].second);
    return values;
  }();
  return coefficients;
}

// The turns far from every other's peak, both halves one panel each, from
// nodes shared by all of them: θ_i, and for θ_i and 2π - θ_i alike the
// numerator of g and 4R² sin²(θ_i/2). Then (T - u) g(u) is, at each node,
// the numerator times f(u) = (T - u) / √(A + h²u²), A = 4R² sin²(θ_i/2):
// far enough out, the sum of f over the turns is Euler-Maclaurin's, with
// f's closed-form integral and its odd derivatives to the 17th, whose next
// term there is below 1e-24 of f.
class FarTurns {
 public:
  // Summed one by one up to here, and from here on by Euler-Maclaurin.
  static constexpr std::int64_t SummedFrom = 32;

  explicit FarTurns(const Helix& helix) : helix_(helix) {
    int i = 0;
    for (const Node& node : LadderOfPanels().cores[0]) {
      const Extended s2 = node.sineOfHalf * node.sineOfHalf;
      nodes_[i++] = {node.t, TwoPi - node.t, helix.radiusSquared * (1 - 2 * s2) + helix.riseSquared,
                     helix.radiusSquared * 4 * s2, node.weight};
    }
  }

  // Turns `first` to `last`, both far.
  Extended Turns(std::int64_t first, std::int64_t last) const {
    Extended sum = 0;
    std::int64_t k = first;
    for (; k <= last && (k < SummedFrom || last - k < SummedFrom); ++k) sum = sum + Turn(TwoPi * k);
    if (k > last) return sum;
    for (const FarNode& node : nodes_) {
      sum = sum + node.weight * node.numerator *
                      (Summed(node.theta, node.across, k, last) +
                       Summed(node.mirrored, node.across, k, last));
    }
    return sum;
  }

 private:
  struct FarNode {
    Extended theta, mirrored, numerator, across, weight;
  };

  Extended Turn(Extended base) const {
    Extended sum = 0;
    const Extended h2 = helix_.riseSquared;
    for (const FarNode& node : nodes_) {
      const Extended left = base + node.theta, right = base + node.mirrored;
      sum = sum + node.weight * node.numerator *
                      ((helix_.angle - left) / Sqrt(node.across + h2 * left * left) +
                       (helix_.angle - right) / Sqrt(node.across + h2 * right * right));
    }
    return sum;
  }

  // f and its odd derivatives at u, times (2π)^n for the n-th, as the sum
  // over k of f(c + 2πk) takes them: f^(n) = (T - u) ψ^(n) - n ψ^(n-1),
  // ψ = Q^(-1/2), Q = A + h²u², Q ψ' = -h²u ψ, so that
  // ψ^(n+1) = -h² ((2n + 1) u ψ^(n) + n² ψ^(n-1)) / Q.
  struct Ends {
    Extended value;
    std::array<Extended, 9> odd;  // the 1st, 3rd, ..., 17th
  };
  Ends At(Extended u, Extended across) const {
    const Extended h2 = helix_.riseSquared;
    const Extended q = across + h2 * u * u;
    const Extended weight = helix_.angle - u;
    Extended previous = 0, current = 1 / Sqrt(q), scale = 1;
    Ends ends{weight * current, {}};
    for (int n = 0; n < 17; ++n) {
      const Extended next = -h2 * ((2 * n + 1) * u * current + Extended(n) * n * previous) / q;
      previous = current;
      current = next;
      scale = scale * TwoPi;
      if (n % 2 == 0) ends.odd[n / 2] = scale * (weight * current - (n + 1) * previous);
    }
    return ends;
  }

  // Σ from k = first to last of f(c + 2πk).
  Extended Summed(Extended c, Extended across, std::int64_t first, std::int64_t last) const {
    const Extended low = c + TwoPi * first, high = c + TwoPi * last;
    const Extended h = Sqrt(helix_.riseSquared);
    const Extended rootLow = Sqrt(across + helix_.riseSquared * low * low);
    const Extended rootHigh = Sqrt(across + helix_.riseSquared * high * high);
    // ∫ f du = (T/h) asinh(hu/√A) - √Q/h², its difference taken so that
    // neither part loses digits.
    const Extended integral = (helix_.angle / h * Log((h * high + rootHigh) / (h * low + rootLow)) -
                               (high - low) * (high + low) / (rootHigh + rootLow)) /
                              TwoPi;
    const Ends a = At(low, across), b = At(high, across);
    Extended sum = integral + (a.value + b.value) / 2;
    const std::array<Extended, 9>& coefficients = MaclaurinCoefficients();
    for (std::size_t j = 0; j < coefficients.size(); ++j)
      sum = sum + coefficients[j] * (b.odd[j] - a.odd[j]);
    return sum;
  }

  const Helix& helix_;
  std::array<FarNode, GaussNodes> nodes_{};
};

}  // namespace

Extended HelixInductance(WoundCoil coil) {
  fpu::Scope scope;
  fpu::Begin(coil.diameter, coil.length, coil.turns, coil.wire);
  const Extended radius = Checked(coil.diameter / 2);
  const Extended rise = Checked(coil.length / coil.turns / TwoPi);
  Helix helix;
  helix.radiusSquared = Checked(radius * radius);
  helix.riseSquared = Checked(rise * rise);
  helix.peakWidthPerTurn = Checked(TwoPi * rise / radius);
  helix.angle = Checked(TwoPi * coil.turns);
  const Extended lambda = Checked(Sqrt(helix.radiusSquared + helix.riseSquared));
  const Extended start = Checked(coil.wire / 4 / lambda);  // u0 = a / (2λ)

  // The first half turn, less λ/u, and that part's integral in closed form.
  Extended integral = Panel(start, Pi, [&](Extended u) {
    return Integrand(helix, u, SineOfHalf(u)) - (helix.angle - u) * lambda / u;
  });
  integral = integral + lambda * (helix.angle * Log(Checked(Pi / start)) - (Pi - start));
  integral = integral + GradedTowardsPeak(helix, 0, Pi, TwoPi, true, helix.peakWidthPerTurn);

  std::int64_t wholeTurns = RoundToInt64(coil.turns);
  if (Extended(wholeTurns) > coil.turns) --wholeTurns;
  std::int64_t k = 1;
  for (; k < wholeTurns; ++k) {
    const Extended width = helix.peakWidthPerTurn * k;
    if (width >= TwoPi) break;
    const Extended base = TwoPi * k;
    integral = integral + GradedTowardsPeak(helix, base, 0, Pi, false, width) +
               GradedTowardsPeak(helix, base, Pi, TwoPi, true, width + helix.peakWidthPerTurn);
  }
  if (k < wholeTurns) integral = integral + FarTurns(helix).Turns(k, wholeTurns - 1);
  // What is left of the last turn.
  const Extended base = TwoPi * wholeTurns;
  const Extended rest = helix.angle - base;
  if (wholeTurns >= 1 && rest > 0) {
    const Extended width = helix.peakWidthPerTurn * wholeTurns;
    integral = integral + GradedTowardsPeak(helix, base, 0, rest < Pi ? rest : Pi, false, width);
    if (rest > Pi)
      integral =
          integral + GradedTowardsPeak(helix, base, Pi, rest, true, width + helix.peakWidthPerTurn);
  }
  integral = Checked(integral);
  const Extended internal = lambda * helix.angle / 2;
  return Checked(MagneticConstant / (Pi * 4) * (integral * 2 + internal));
}

}  // namespace tavelin::inline TAVELIN_BACKEND
