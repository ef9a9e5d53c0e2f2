// SPDX-License-Identifier: GPL-3.0-or-later
// With z = ka = (1 - j)q and ρ_n = J_n(z) / J_(n-1)(z), the recurrence
// J_(n-1) + J_(n+1) = (2n/z) J_n gives ρ_n = 1 / (2n/z - ρ_(n+1)), and
// 2/z = (1 + j)/q. Then (z/2) J0/J1 = (z/2)/ρ_1 = 1 - (z/2) ρ_2, whose
// real part is 1 - (q/2)(Re ρ_2 + Im ρ_2). With W = (z/2) J0/J1,
// z J1/J0 = z²/(2W) = -j q²/W, so G = -Re(z J1/J0) = q² Im W / |W|².
#include "core/skin_effect.h"

#include <cstdint>

#include "core/elementary.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;

constexpr Extended Negligible = FromEncoding({0x3FFF - 68, 0x8000000000000000});  // 2^-68
constexpr Extended AsymptoticFrom = 32;
constexpr int TermLimit = 200;

struct Complex {
  Extended re, im;
};

Complex operator*(const Complex& a, const Complex& b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Complex Quotient(const Complex& a, const Complex& b) {
  const Extended norm = b.re * b.re + b.im * b.im;
  return {(a.re * b.re + a.im * b.im) / norm, (a.im * b.re - a.re * b.im) / norm};
}

// W by the continued fraction from ρ_M = 0 down to ρ_2; M grows with |z|
// so that the start is forgotten below 2^-70.
Complex ByContinuedFraction(Extended q) {
  const int start = static_cast<int>(RoundToInt64(q * 2)) + 40;
  const Extended inverse = 1 / q;
  Extended re = 0, im = 0;
  for (int n = start; n >= 2; --n) {
    const Extended nOverQ = inverse * n;
    const Extended wRe = nOverQ - re, wIm = nOverQ - im;
    const Extended norm = wRe * wRe + wIm * wIm;
    re = wRe / norm;
    im = -wIm / norm;
  }
  return {1 - q / 2 * (re + im), q / 2 * (re - im)};
}

// J0/J1 = j·S0(w)/S1(w) up to e^(-2q), with w = j/z = (-1 + j)/(2q) and
// S_ν(w) = Σ a_k(ν) w^k, a_k(ν) = a_(k-1)(ν) (4ν² - (2k-1)²) / (8k); then
// W = (z/2) J0/J1 = (q/2)(1 + j) S0/S1.
Complex ByAsymptoticSeries(Extended q) {
  const Extended halfInverse = 1 / (q * 2);
  const Complex w{-halfInverse, halfInverse};
  Complex power{1, 0}, s0{1, 0}, s1{1, 0};
  Extended a0 = 1, a1 = 1;
  for (int k = 1; k < TermLimit; ++k) {
    const int odd = 2 * k - 1;
    a0 = a0 * (-odd * odd) / (8 * k);
    a1 = a1 * (4 - odd * odd) / (8 * k);
    power = power * w;
    s0 = {s0.re + a0 * power.re, s0.im + a0 * power.im};
    s1 = {s1.re + a1 * power.re, s1.im + a1 * power.im};
    const Extended size = Magnitude(power.re) + Magnitude(power.im);
    if ((Magnitude(a0) + Magnitude(a1)) * size <= Negligible) break;
  }
  const Complex ratio = Quotient(s0, s1);
  return {q / 2 * (ratio.re - ratio.im), q / 2 * (ratio.re + ratio.im)};
}

}  // namespace

RoundWireLoss RoundWireLossOf(Extended q) {
  fpu::Scope scope;
  fpu::Begin(q);
  if (!(q >= 0)) throw FloatingPointFailure(FloatingPointFailureKind::InvalidOperation);
  // Below 2^-17, F = 1 + q⁴/48 - ... rounds to 1 and G = q⁴/4 - ... to
  // its first term.
  if (q < FromEncoding({0x3FFF - 17, 0x8000000000000000})) {
    const Extended q2 = q * q;
    return {1, Checked(q2 * q2 / 4)};
  }
  const Complex w = q > AsymptoticFrom ? ByAsymptoticSeries(q) : ByContinuedFraction(q);
  const Extended norm = w.re * w.re + w.im * w.im;
  return {Checked(w.re), Checked(q * q * w.im / norm)};
}

Extended SkinEffectRatio(Extended q) { return RoundWireLossOf(q).skin; }

}  // namespace tavelin::inline TAVELIN_BACKEND
