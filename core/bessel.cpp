// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bessel.h"

#include "core/elementary.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

constexpr Extended Negligible = FromEncoding({0x3FFF - 68, 0x8000000000000000});  // 2^-68
constexpr int TermLimit = 400;

Extended Magnitude(Extended value) { return value < 0 ? -value : value; }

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

struct KPair {
  Extended k0, k1;
};

// Steed's continued fraction for K0 and K1 (the Thompson-Barnett form),
// for x >= 1.
KPair SteedContinuedFraction(Extended x) {
  const Extended a1 = FromEncoding({0x3FFD, 0x8000000000000000});  // 1/4
  Extended b = (x + 1) * 2;
  Extended d = 1 / b;
  Extended h = d, delta = d;
  Extended q1 = 0, q2 = 1;
  Extended q = a1, c = a1, a = -a1;
  Extended s = q * delta + 1;
  for (int i = 2; i < TermLimit; ++i) {
    a = a - 2 * (i - 1);
    c = -a * c / i;
    const Extended qNext = (q1 - b * q2) / a;
    q1 = q2;
    q2 = qNext;
    q = q + c * qNext;
    b = b + 2;
    d = 1 / (b + a * d);
    delta = (b * d - 1) * delta;
    h = h + delta;
    const Extended change = q * delta;
    s = s + change;
    if (Magnitude(change) <= s * Negligible) break;
  }
  h = a1 * h;
  const Extended k0 = Sqrt(Pi / (x * 2)) * Exp(-x) / s;
  return {k0, k0 * (x + FromEncoding({0x3FFE, 0x8000000000000000}) - h) / x};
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
  KPair k;
  if (x <= 1) {
    const Extended logHalfX = Log(x / 2);
    k.k0 = -(logHalfX + EulerGamma) * series.i0 + series.k0Sum;
    k.k1 = 1 / x + logHalfX * series.i1 - x / 4 * series.k1Sum;
  } else {
    k = SteedContinuedFraction(x);
  }
  return {Checked(series.i0 * k.k0), Checked(series.i1 * k.k1)};
}

}  // namespace tavelin::inline TAVELIN_BACKEND
