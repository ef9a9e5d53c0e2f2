// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bessel.h"

#include "core/elementary.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

constexpr Extended Negligible = FromEncoding({0x3FFF - 68, 0x8000000000000000});  // 2^-68
constexpr int TermLimit = 400;

// With t = x²/4 and a_k = t^k / (k!)², b_k = a_k / (k + 1), H_k the
// harmonic numbers and ψ(k + 1) = H_k - γ:
//   I0 = Σ a_k,  I1 = (x/2) Σ b_k,
//   K0 = -(ln(x/2) + γ) I0 + Σ H_k a_k,
//   K1 = 1/x + ln(x/2) I1 - (x/4) Σ (H_k + H_(k+1) - 2γ) b_k.
struct PowerSeries {
  Extended i0, i1, k0Sum, k1Sum;
};
PowerSeries SumPowerSeries(Extended x) {
  const Extended t = x * x / 4;
  Extended a = 1, harmonic = 0;
  PowerSeries sums{0, 0, 0, 0};
  for (int k = 0; k < TermLimit; ++k) {
    const Extended b = a / (k + 1);
    const Extended nextHarmonic = harmonic + Extended(1) / (k + 1);
    sums.i0 = sums.i0 + a;
    sums.i1 = sums.i1 + b;
    sums.k0Sum = sums.k0Sum + harmonic * a;
    sums.k1Sum = sums.k1Sum + (harmonic + nextHarmonic - 2 * EulerGamma) * b;
    if (a <= sums.i0 * Negligible) break;
    a = a * t / ((k + 1) * (k + 1));
    harmonic = nextHarmonic;
  }
  sums.i1 = sums.i1 * x / 2;
  return sums;
}

// K1(x) / K0(x) for x >= 1, from Steed's continued fraction for K
// (the h of the Thompson-Barnett form): (x + 1/2 - h) / x.
Extended RatioOfK(Extended x) {
  const Extended a1 = FromEncoding({0x3FFD, 0x8000000000000000});  // 1/4
  Extended b = (x + 1) * 2;
  Extended d = 1 / b;
  Extended h = d, delta = d;
  Extended a = -a1;
  for (int i = 2; i < TermLimit; ++i) {
    a = a - 2 * (i - 1);
    b = b + 2;
    d = 1 / (b + a * d);
    delta = (b * d - 1) * delta;
    h = h + delta;
    if (Magnitude(delta) <= Magnitude(h) * Negligible) break;
  }
  return (x + FromEncoding({0x3FFE, 0x8000000000000000}) - a1 * h) / x;
}

// I_ν(x) K_ν(x) ~ 1/(2x) Σ (-1)^k ((2k-1)!!/(2k)!!) Π_(j<=k) (4ν² - (2j-1)²) / (2x)^(2k)
// (DLMF 10.40.6); at x > 30 its terms fall below 2^-68 long before they
// would grow again.
Extended AsymptoticProduct(Extended x, int nu) {
  const Extended fourXSquared = x * x * 4;
  const int mu = 4 * nu * nu;
  Extended term = 1, sum = 1;
  for (int k = 1; k < TermLimit; ++k) {
    const int odd = 2 * k - 1;
    term = -term * odd * (mu - odd * odd) / (2 * k) / fourXSquared;
    sum = sum + term;
    if (Magnitude(term) <= Negligible) break;
  }
  return sum / (x * 2);
}

}  // namespace

BesselProducts ModifiedBesselProducts(Extended x) {
  fpu::Scope scope;
  fpu::Begin(x);
  if (!(x > 0)) throw FloatingPointFailure(FloatingPointFailureKind::InvalidOperation);
  if (x > 30) return {Checked(AsymptoticProduct(x, 0)), Checked(AsymptoticProduct(x, 1))};
  const PowerSeries series = SumPowerSeries(x);
  if (x <= 1) {
    const Extended logHalfX = Log(x / 2);
    const Extended k0 = -(logHalfX + EulerGamma) * series.i0 + series.k0Sum;
    const Extended k1 = 1 / x + logHalfX * series.i1 - x / 4 * series.k1Sum;
    return {Checked(series.i0 * k0), Checked(series.i1 * k1)};
  }
  // From the ratios alone, by the Wronskian I0 K1 + I1 K0 = 1/x:
  // I0 K0 = 1 / (x (I1/I0 + K1/K0)), I1 K1 = I0 K0 (I1/I0)(K1/K0).
  const Extended ratioOfI = series.i1 / series.i0, ratioOfK = RatioOfK(x);
  const Extended i0k0 = 1 / (x * (ratioOfI + ratioOfK));
  return {Checked(i0k0), Checked(i0k0 * ratioOfI * ratioOfK)};
}

}  // namespace tavelin::inline TAVELIN_BACKEND
