// SPDX-License-Identifier: GPL-3.0-or-later
// The formula subtracts nearly equal numbers at both ends of the range:
// K(k) - E(k) is about πk²/4 for long coils, E(k) - k about k'² ln(4/k')/2
// for short ones. Both are computed here as sums of positive terms instead:
//   K(k) - E(k) = K(k) · k² · (1/2 + Σ 2^(n-1) (c_n / c_0)²)
// over the arithmetic-geometric mean of 1 and k' (c_0 = k), and, by
// Legendre's relation,
//   E(k) - k = (AGM(1, k) - k) + K(k) · T,  T = k'² (1/2 + Σ 2^(n-1) (c_n / c_0)²)
// over the mean of 1 and k (c_0 = k'), where AGM(1, k) - k is followed as
// the distances of both means from k, which never cancel.
#include "core/nagaoka.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

// 2^-40: once c_n is this small beside a_n, one more step leaves both the
// mean and the sum exact to the last bit.
constexpr Extended Negligible = FromEncoding({0x3FFF - 40, 0x8000000000000000});
constexpr int StepLimit = 80;

struct MeanFromOne {
  Extended aboveStart;  // AGM(1, b0) - b0
  Extended sum;         // Σ (n >= 1) 2^(n-1) (c_n / c_0)²
};

// The mean of 1 and b0, with c0² = 1 - b0² and oneMinusB0 = 1 - b0 given
// without cancellation. c_(n+1) = c_n² / (4 a_(n+1)) equals (a_n - b_n) / 2
// without the subtraction.
MeanFromOne ArithmeticGeometricMean(Extended b0, Extended oneMinusB0, Extended c0) {
  Extended x = oneMinusB0, y = 0;  // a_n - b0, b_n - b0
  Extended c = c0, ratio = 1;      // c_n, c_n / c_0
  Extended sum = 0, weight = 1;
  bool lastStep = false;
  for (int step = 0; step < StepLimit && !lastStep; ++step) {
    const Extended xNext = (x + y) / 2;
    const Extended aNext = b0 + xNext;
    const Extended bNext = Sqrt((b0 + x) * (b0 + y));
    // b_(n+1) - b0 = (a_n b_n - b0²) / (b_(n+1) + b0), with a_n b_n - b0² = b0 (x + y) + x y.
    const Extended yNext = (b0 * (x + y) + x * y) / (bNext + b0);
    const Extended fourA = aNext * 4;
    ratio = ratio * c / fourA;
    c = c * c / fourA;
    sum = sum + weight * (ratio * ratio);
    weight = weight * 2;
    x = xNext;
    y = yNext;
    lastStep = c <= aNext * Negligible;
  }
  return {x, sum};
}

}  // namespace

Extended NagaokaCoefficient(Extended ratio) {
  fpu::Scope scope;
  fpu::Begin(ratio);
  const Extended ratioSquared = Checked(ratio * ratio);
  if (ratioSquared == 0) return 1;

  const Extended sum = 1 + ratioSquared;
  const Extended k2 = ratioSquared / sum;
  const Extended kp2 = 1 / sum;  // k'²
  const Extended k = Sqrt(k2);
  const Extended kp = Sqrt(kp2);

  const MeanFromOne first = ArithmeticGeometricMean(kp, k2 / (1 + kp), k);
  const Extended ellipticK = HalfPi / (kp + first.aboveStart);
  const Extended half = FromEncoding({0x3FFE, 0x8000000000000000});
  const Extended longCoilTerm = kp2 * ellipticK * (half + first.sum);  // (k'²/k²)(K - E)

  const MeanFromOne second = ArithmeticGeometricMean(k, kp2 / (1 + k), kp);
  const Extended t = kp2 * (half + second.sum);
  const Extended eMinusK = second.aboveStart + ellipticK * t;

  return Checked(FourThirdsOverPi * (longCoilTerm + eMinusK) / kp);
}

}  // namespace tavelin::inline TAVELIN_BACKEND
