// SPDX-License-Identifier: GPL-3.0-or-later
// The coil models' functions against GNU MPFR, over the arguments the
// models give them: MPFR's own functions at 320 bits, and for the Bessel
// products and the skin effect their power series, summed with enough
// more bits that their cancellations cost nothing, or far out their
// asymptotic series.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>

#include "core/bessel.h"
#include "core/elementary.h"
#include "core/skin_effect.h"
#include "tests/core/mpfr_support.h"

namespace tavelin {
namespace {

using mpfr_support::Number;
using mpfr_support::RelativeError;
using mpfr_support::SetExactly;

// 2^(log2 of low + i/count of the way to high), as an Extended: `count`
// points spread evenly in the logarithm, with their last bits varied.
Extended LogSpaced(double low, double high, int i, int count) {
  const double value = std::exp(std::log(low) + (std::log(high) - std::log(low)) * i / count);
  int exponent = 0;
  const double mantissa = std::frexp(value, &exponent);  // [0.5, 1)
  const auto significand = static_cast<std::uint64_t>(std::ldexp(mantissa, 53)) << 11 |
                           (0x5DEECE66Dull * (i + 1) & 0x7FF);
  return FromEncoding({static_cast<std::uint16_t>(0x3FFE + exponent), significand});
}

// The neighbouring values of a positive normal x.
Extended After(Extended x) {
  Encoding80 encoding = EncodingOf(x);
  if (++encoding.significand == 0) {
    encoding.significand = std::uint64_t{1} << 63;
    ++encoding.signAndExponent;
  }
  return FromEncoding(encoding);
}
Extended Before(Extended x) {
  Encoding80 encoding = EncodingOf(x);
  if (encoding.significand-- == std::uint64_t{1} << 63) {
    encoding.significand = ~std::uint64_t{0};
    --encoding.signAndExponent;
  }
  return FromEncoding(encoding);
}

struct Worst {
  double error = 0;
  std::string at;
  void Note(double relative, Extended x) {
    if (relative <= error) return;
    error = relative;
    Number value;
    SetExactly(*value, x);
    char text[64];
    mpfr_snprintf(text, sizeof text, "%.20Rg", *value);
    at = text;
  }
};

void Report(const char* name, const Worst& worst) {
  std::printf("%s: largest relative error %.3g at %s\n", name, worst.error, worst.at.c_str());
}

using Reference = std::function<void(mpfr_ptr, mpfr_srcptr)>;

// The function over `count` log-spaced arguments from low to high.
Worst Sweep(const std::function<Extended(Extended)>& computed, const Reference& reference,
            double low, double high, int count = 400) {
  Worst worst;
  Number x, expected;
  for (int i = 0; i <= count; ++i) {
    const Extended argument = LogSpaced(low, high, i, count);
    SetExactly(*x, argument);
    reference(*expected, *x);
    worst.Note(RelativeError(computed(argument), *expected), argument);
  }
  return worst;
}

TEST(SpecialFunctionAccuracy, ElementaryFunctionsWithinOneInTenToTheEighteen) {
  struct Case {
    const char* name;
    std::function<Extended(Extended)> computed;
    Reference reference;
    double low, high;
    bool negate = false;
  };
  const Case cases[] = {
      {"ln", Log, [](mpfr_ptr r, mpfr_srcptr x) { mpfr_log(r, x, MPFR_RNDN); }, 1e-300, 1e300},
      {"ln near 1", Log, [](mpfr_ptr r, mpfr_srcptr x) { mpfr_log(r, x, MPFR_RNDN); }, 0.5, 2},
      {"ln(1+x)", LogOnePlus, [](mpfr_ptr r, mpfr_srcptr x) { mpfr_log1p(r, x, MPFR_RNDN); },
       1e-12, 1e12},
      {"ln(1-x)", [](Extended x) { return LogOnePlus(-x); },
       [](mpfr_ptr r, mpfr_srcptr x) {
         Number minus;
         mpfr_neg(*minus, x, MPFR_RNDN);
         mpfr_log1p(r, *minus, MPFR_RNDN);
       },
       1e-12, 0.9},
      {"exp", Exp, [](mpfr_ptr r, mpfr_srcptr x) { mpfr_exp(r, x, MPFR_RNDN); }, 1e-12, 11000},
      {"exp(-x)", [](Extended x) { return Exp(-x); },
       [](mpfr_ptr r, mpfr_srcptr x) {
         Number minus;
         mpfr_neg(*minus, x, MPFR_RNDN);
         mpfr_exp(r, *minus, MPFR_RNDN);
       },
       1e-12, 11000},
      {"arccosh", ArcCosh, [](mpfr_ptr r, mpfr_srcptr y) { mpfr_acosh(r, y, MPFR_RNDN); },
       1.015, 1e9},
      {"sin", [](Extended t) { return SinCos(t).sine; },
       [](mpfr_ptr r, mpfr_srcptr x) { mpfr_sin(r, x, MPFR_RNDN); }, 1e-6, 1.5707963},
  };
  for (const Case& c : cases) {
    const Worst worst = Sweep(c.computed, c.reference, c.low, c.high);
    Report(c.name, worst);
    EXPECT_LT(worst.error, 1e-18) << c.name << " at " << worst.at;
  }
}

// The cosine near π/2 is as good as its absolute error, 1e-19.
TEST(SpecialFunctionAccuracy, CosineWithinOneInTenToTheNineteenAbsolutely) {
  Number t, expected, value, error;
  double worst = 0;
  for (int i = 0; i <= 400; ++i) {
    const Extended argument = LogSpaced(1e-6, 1.5707963, i, 400);
    SetExactly(*t, argument);
    mpfr_cos(*expected, *t, MPFR_RNDN);
    SetExactly(*value, SinCos(argument).cosine);
    mpfr_sub(*error, *value, *expected, MPFR_RNDN);
    worst = std::max(worst, std::fabs(mpfr_get_d(*error, MPFR_RNDN)));
  }
  std::printf("cos: largest absolute error %.3g\n", worst);
  EXPECT_LT(worst, 1e-19);
}

// I0(x)K0(x) and I1(x)K1(x): the power series with t = x²/4 at as many
// more bits as K's cancellation costs; beyond x = 100 the asymptotic
// series (DLMF 10.40.6), whose least term there is below e^-200.
void BesselProductsReference(mpfr_ptr i0k0, mpfr_ptr i1k1, mpfr_srcptr x) {
  const double xValue = mpfr_get_d(x, MPFR_RNDN);
  if (xValue > 100) {
    for (int nu = 0; nu <= 1; ++nu) {
      Number term, sum, factor, eightX2, last;
      mpfr_sqr(*eightX2, x, MPFR_RNDN);
      mpfr_mul_ui(*eightX2, *eightX2, 4, MPFR_RNDN);
      mpfr_set_ui(*term, 1, MPFR_RNDN);
      mpfr_set_ui(*sum, 1, MPFR_RNDN);
      // Up to the least term.
      for (int k = 1; k < 1000; ++k) {
        const long odd = 2 * k - 1;
        mpfr_set(*last, *term, MPFR_RNDN);
        mpfr_mul_si(*term, *term, -odd * (4 * nu * nu - odd * odd), MPFR_RNDN);
        mpfr_div_ui(*term, *term, 2 * k, MPFR_RNDN);
        mpfr_div(*term, *term, *eightX2, MPFR_RNDN);
        if (mpfr_cmpabs(*term, *last) >= 0 || mpfr_get_exp(*term) < -340) break;
        mpfr_add(*sum, *sum, *term, MPFR_RNDN);
      }
      mpfr_mul_2ui(*factor, x, 1, MPFR_RNDN);
      mpfr_div(nu == 0 ? i0k0 : i1k1, *sum, *factor, MPFR_RNDN);
    }
    return;
  }
  const mpfr_prec_t precision = 320 + static_cast<mpfr_prec_t>(4.5 * xValue);
  Number t(precision), a(precision), b(precision), harmonic(precision), next(precision),
      i0(precision), i1(precision), k0Sum(precision), k1Sum(precision), gamma(precision),
      scratch(precision), logHalfX(precision), k0(precision), k1(precision);
  mpfr_sqr(*t, x, MPFR_RNDN);
  mpfr_div_2ui(*t, *t, 2, MPFR_RNDN);
  mpfr_const_euler(*gamma, MPFR_RNDN);
  mpfr_set_ui(*a, 1, MPFR_RNDN);
  mpfr_set_ui(*harmonic, 0, MPFR_RNDN);
  for (auto* sum : {&i0, &i1, &k0Sum, &k1Sum}) mpfr_set_ui(**sum, 0, MPFR_RNDN);
  for (unsigned long k = 0; k < 2000; ++k) {
    mpfr_div_ui(*b, *a, k + 1, MPFR_RNDN);
    mpfr_set_ui(*next, 1, MPFR_RNDN);
    mpfr_div_ui(*next, *next, k + 1, MPFR_RNDN);
    mpfr_add(*next, *next, *harmonic, MPFR_RNDN);
    mpfr_add(*i0, *i0, *a, MPFR_RNDN);
    mpfr_add(*i1, *i1, *b, MPFR_RNDN);
    mpfr_mul(*scratch, *harmonic, *a, MPFR_RNDN);
    mpfr_add(*k0Sum, *k0Sum, *scratch, MPFR_RNDN);
    mpfr_add(*scratch, *harmonic, *next, MPFR_RNDN);
    mpfr_sub(*scratch, *scratch, *gamma, MPFR_RNDN);
    mpfr_sub(*scratch, *scratch, *gamma, MPFR_RNDN);
    mpfr_mul(*scratch, *scratch, *b, MPFR_RNDN);
    mpfr_add(*k1Sum, *k1Sum, *scratch, MPFR_RNDN);
    if (k > xValue && mpfr_get_exp(*a) < mpfr_get_exp(*i0) - precision - 8) break;
    mpfr_mul(*a, *a, *t, MPFR_RNDN);
    mpfr_div_ui(*a, *a, (k + 1) * (k + 1), MPFR_RNDN);
    mpfr_set(*harmonic, *next, MPFR_RNDN);
  }
  mpfr_mul(*i1, *i1, x, MPFR_RNDN);
  mpfr_div_2ui(*i1, *i1, 1, MPFR_RNDN);
  mpfr_div_2ui(*logHalfX, x, 1, MPFR_RNDN);
  mpfr_log(*logHalfX, *logHalfX, MPFR_RNDN);
  // K0 = -(ln(x/2) + γ) I0 + Σ H_k a_k
  mpfr_add(*k0, *logHalfX, *gamma, MPFR_RNDN);
  mpfr_mul(*k0, *k0, *i0, MPFR_RNDN);
  mpfr_sub(*k0, *k0Sum, *k0, MPFR_RNDN);
  // K1 = 1/x + ln(x/2) I1 - (x/4) Σ (H_k + H_(k+1) - 2γ) b_k
  mpfr_mul(*k1, *logHalfX, *i1, MPFR_RNDN);
  mpfr_ui_div(*scratch, 1, x, MPFR_RNDN);
  mpfr_add(*k1, *k1, *scratch, MPFR_RNDN);
  mpfr_mul(*scratch, *k1Sum, x, MPFR_RNDN);
  mpfr_div_2ui(*scratch, *scratch, 2, MPFR_RNDN);
  mpfr_sub(*k1, *k1, *scratch, MPFR_RNDN);
  mpfr_mul(i0k0, *i0, *k0, MPFR_RNDN);
  mpfr_mul(i1k1, *i1, *k1, MPFR_RNDN);
}

TEST(SpecialFunctionAccuracy, BesselProductsWithinOneInTenToTheEighteen) {
  Worst worst0, worst1;
  Number x, i0k0, i1k1;
  const auto check = [&](Extended argument) {
    SetExactly(*x, argument);
    BesselProductsReference(*i0k0, *i1k1, *x);
    const BesselProducts computed = ModifiedBesselProducts(argument);
    worst0.Note(RelativeError(computed.i0k0, *i0k0), argument);
    worst1.Note(RelativeError(computed.i1k1, *i1k1), argument);
  };
  for (int i = 0; i <= 2000; ++i) check(LogSpaced(1e-5, 1e5, i, 2000));
  // Either side of where the method changes, at 1 and at 30.
  for (const Extended edge : {Extended(1), Extended(30)})
    for (const Extended near : {Before(edge), edge, After(edge)}) check(near);
  Report("I0 K0", worst0);
  Report("I1 K1", worst1);
  EXPECT_LT(worst0.error, 1e-18) << worst0.at;
  EXPECT_LT(worst1.error, 1e-18) << worst1.at;
}

// q² Im W / |W|², from W's parts.
void TransverseOf(mpfr_ptr transverse, mpfr_srcptr re, mpfr_srcptr im, mpfr_srcptr q) {
  Number norm(mpfr_get_prec(re)), scratch(mpfr_get_prec(re));
  mpfr_sqr(*norm, re, MPFR_RNDN);
  mpfr_sqr(*scratch, im, MPFR_RNDN);
  mpfr_add(*norm, *norm, *scratch, MPFR_RNDN);
  mpfr_sqr(*scratch, q, MPFR_RNDN);
  mpfr_mul(*scratch, *scratch, im, MPFR_RNDN);
  mpfr_div(transverse, *scratch, *norm, MPFR_RNDN);
}

// W = (z/2) J0(z)/J1(z) for z = (1 - j)q, as the ratio of the two power
// series Σ (jq²/2)^k / (k!)² and Σ (jq²/2)^k / (k!(k+1)!), summed with
// as many more bits as their cancellation costs; beyond q = 100 Hankel's
// series, whose least term there is below e^-280. The skin effect is
// Re W, the transverse field's loss q² Im W / |W|².
void LossReference(mpfr_ptr skin, mpfr_ptr transverse, mpfr_srcptr q) {
  const double qValue = mpfr_get_d(q, MPFR_RNDN);
  if (qValue > 100) {
    // (q/2) Re[(1 + j) S0/S1], S_ν = Σ a_k(ν) w^k, w = (-1 + j)/(2q).
    Number wRe, wIm, pRe, pIm, s0Re, s0Im, s1Re, s1Im, a0, a1, scratch, norm, re, im;
    mpfr_ui_div(*wIm, 1, q, MPFR_RNDN);
    mpfr_div_2ui(*wIm, *wIm, 1, MPFR_RNDN);
    mpfr_neg(*wRe, *wIm, MPFR_RNDN);
    mpfr_set_ui(*pRe, 1, MPFR_RNDN);
    mpfr_set_ui(*pIm, 0, MPFR_RNDN);
    for (auto* value : {&s0Re, &s1Re, &a0, &a1}) mpfr_set_ui(**value, 1, MPFR_RNDN);
    mpfr_set_ui(*s0Im, 0, MPFR_RNDN);
    mpfr_set_ui(*s1Im, 0, MPFR_RNDN);
    for (long k = 1; k < 120; ++k) {
      const long odd = 2 * k - 1;
      mpfr_mul_si(*a0, *a0, -odd * odd, MPFR_RNDN);
      mpfr_div_ui(*a0, *a0, 8 * k, MPFR_RNDN);
      mpfr_mul_si(*a1, *a1, 4 - odd * odd, MPFR_RNDN);
      mpfr_div_ui(*a1, *a1, 8 * k, MPFR_RNDN);
      // p = p·w
      mpfr_mul(*scratch, *pRe, *wRe, MPFR_RNDN);
      mpfr_mul(*norm, *pIm, *wIm, MPFR_RNDN);
      mpfr_sub(*scratch, *scratch, *norm, MPFR_RNDN);
      mpfr_mul(*norm, *pRe, *wIm, MPFR_RNDN);
      mpfr_mul(*pIm, *pIm, *wRe, MPFR_RNDN);
      mpfr_add(*pIm, *pIm, *norm, MPFR_RNDN);
      mpfr_set(*pRe, *scratch, MPFR_RNDN);
      for (const auto& [a, sRe, sIm] : {std::tuple{&a0, &s0Re, &s0Im}, {&a1, &s1Re, &s1Im}}) {
        mpfr_mul(*scratch, **a, *pRe, MPFR_RNDN);
        mpfr_add(**sRe, **sRe, *scratch, MPFR_RNDN);
        mpfr_mul(*scratch, **a, *pIm, MPFR_RNDN);
        mpfr_add(**sIm, **sIm, *scratch, MPFR_RNDN);
      }
    }
    // r = S0/S1 = S0·conj(S1)/|S1|²; W = (q/2)(1 + j) r, so
    // Re W = (q/2)(Re r - Im r), Im W = (q/2)(Re r + Im r).
    mpfr_sqr(*norm, *s1Re, MPFR_RNDN);
    mpfr_sqr(*scratch, *s1Im, MPFR_RNDN);
    mpfr_add(*norm, *norm, *scratch, MPFR_RNDN);
    mpfr_mul(*re, *s0Re, *s1Re, MPFR_RNDN);
    mpfr_mul(*scratch, *s0Im, *s1Im, MPFR_RNDN);
    mpfr_add(*re, *re, *scratch, MPFR_RNDN);
    mpfr_mul(*im, *s0Im, *s1Re, MPFR_RNDN);
    mpfr_mul(*scratch, *s0Re, *s1Im, MPFR_RNDN);
    mpfr_sub(*im, *im, *scratch, MPFR_RNDN);
    Number wRe2, wIm2;
    mpfr_sub(*wRe2, *re, *im, MPFR_RNDN);
    mpfr_add(*wIm2, *re, *im, MPFR_RNDN);
    for (auto* part : {&wRe2, &wIm2}) {
      mpfr_div(**part, **part, *norm, MPFR_RNDN);
      mpfr_mul(**part, **part, q, MPFR_RNDN);
      mpfr_div_2ui(**part, **part, 1, MPFR_RNDN);
    }
    TransverseOf(transverse, *wRe2, *wIm2, q);
    mpfr_set(skin, *wRe2, MPFR_RNDN);
    return;
  }
  const mpfr_prec_t precision = 320 + static_cast<mpfr_prec_t>(5 * qValue);
  Number h(precision), term(precision), scratch(precision);
  Number aRe(precision), aIm(precision), bRe(precision), bIm(precision);
  // Powers of j cycle: the k-th term adds to Re, Im, -Re, -Im in turn.
  mpfr_sqr(*h, q, MPFR_RNDN);
  mpfr_div_2ui(*h, *h, 1, MPFR_RNDN);  // q²/2
  mpfr_set_ui(*term, 1, MPFR_RNDN);     // (q²/2)^k / (k!)²
  for (auto* value : {&aRe, &aIm, &bRe, &bIm}) mpfr_set_ui(**value, 0, MPFR_RNDN);
  for (unsigned long k = 0; k < 4000; ++k) {
    mpfr_div_ui(*scratch, *term, k + 1, MPFR_RNDN);
    mpfr_ptr a = k % 2 == 0 ? *aRe : *aIm;
    mpfr_ptr b = k % 2 == 0 ? *bRe : *bIm;
    if (k % 4 < 2) {
      mpfr_add(a, a, *term, MPFR_RNDN);
      mpfr_add(b, b, *scratch, MPFR_RNDN);
    } else {
      mpfr_sub(a, a, *term, MPFR_RNDN);
      mpfr_sub(b, b, *scratch, MPFR_RNDN);
    }
    if (k > qValue * qValue && mpfr_get_exp(*term) < -precision - 8) break;
    mpfr_mul(*term, *term, *h, MPFR_RNDN);
    mpfr_div_ui(*term, *term, (k + 1) * (k + 1), MPFR_RNDN);
  }
  // A/B = (Re A Re B + Im A Im B + j (Im A Re B - Re A Im B)) / |B|²
  Number numerator(precision), imaginary(precision), norm(precision);
  mpfr_mul(*numerator, *aRe, *bRe, MPFR_RNDN);
  mpfr_mul(*scratch, *aIm, *bIm, MPFR_RNDN);
  mpfr_add(*numerator, *numerator, *scratch, MPFR_RNDN);
  mpfr_mul(*imaginary, *aIm, *bRe, MPFR_RNDN);
  mpfr_mul(*scratch, *aRe, *bIm, MPFR_RNDN);
  mpfr_sub(*imaginary, *imaginary, *scratch, MPFR_RNDN);
  mpfr_sqr(*norm, *bRe, MPFR_RNDN);
  mpfr_sqr(*scratch, *bIm, MPFR_RNDN);
  mpfr_add(*norm, *norm, *scratch, MPFR_RNDN);
  mpfr_div(*numerator, *numerator, *norm, MPFR_RNDN);
  mpfr_div(*imaginary, *imaginary, *norm, MPFR_RNDN);
  TransverseOf(transverse, *numerator, *imaginary, q);
  mpfr_set(skin, *numerator, MPFR_RNDN);
}

TEST(SpecialFunctionAccuracy, WireLossWithinOneInTenToTheFifteenAndSeamless) {
  Worst worst, worstTransverse;
  Number q, skin, transverse;
  const auto check = [&](Extended argument) {
    SetExactly(*q, argument);
    LossReference(*skin, *transverse, *q);
    const RoundWireLoss loss = RoundWireLossOf(argument);
    worst.Note(RelativeError(loss.skin, *skin), argument);
    worstTransverse.Note(RelativeError(loss.transverse, *transverse), argument);
  };
  for (int i = 0; i <= 2000; ++i) check(LogSpaced(1e-4, 1e4, i, 2000));
  // Either side of where the continued fraction hands over to the series.
  for (const Extended x : {Before(32), Extended(32), After(32)}) check(x);
  for (int i = 0; i <= 40; ++i) check(LogSpaced(31.5, 32.5, i, 40));
  Report("skin effect", worst);
  Report("transverse field's loss", worstTransverse);
  EXPECT_LT(worst.error, 1e-15) << worst.at;
  EXPECT_LT(worstTransverse.error, 1e-15) << worstTransverse.at;
}

}  // namespace
}  // namespace tavelin
