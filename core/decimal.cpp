// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/powers_of_ten.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

constexpr int ScaleLimit = 5120;
constexpr int MaxDecimals = 216;
constexpr int ExponentFormThreshold = 35;
constexpr int ExponentBias = 16383;

constexpr std::int32_t SaturateToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Scaling without the flag test; only products can overflow.
Extended Scale(Extended value, std::int64_t k) {
  if (k == 0) return value;
  if (k >= ScaleLimit) return Infinity;
  if (k <= -ScaleLimit) return 0;
  const bool up = k > 0;
  const std::int64_t m = up ? k : -k;
  const auto apply = [&](Extended factor) { value = up ? value * factor : value / factor; };
  apply(Powers1[m % 32]);
  if ((m / 32) % 16 != 0) apply(Powers32[(m / 32) % 16]);
  if (m / 512 != 0) apply(Powers512[m / 512]);
  return value;
}

struct Fields {
  std::uint64_t significand;
  bool negative;
  int biasedExponent;
};

Fields Decompose(Extended value) {
  const Encoding80 encoding = EncodingOf(value);
  return {encoding.significand, (encoding.signAndExponent & 0x8000) != 0,
          encoding.signAndExponent & 0x7FFF};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The 18 digits of a × 10^17 after the leading carry digit.
struct Digits {
  char carry;
  char digits[18];

  explicit Digits(Extended a) {
    constexpr std::uint64_t CarryUnit = 1'000'000'000'000'000'000ULL;
    // Only an operand in none of the valid encodings (an unnormal, say) can
    // fail here, as an invalid operation. As a < 16 the product fits the
    // integer, which is rounded to nearest, ties to even.
    auto d = static_cast<std::uint64_t>(RoundToInt64(fpu::Checked(a * Powers1[17])));
    carry = '0';
    if (d >= CarryUnit) {
      carry = '1';
      d -= CarryUnit;
    }
    WriteNineDigits(static_cast<std::uint32_t>(d / 1'000'000'000), digits);
    WriteNineDigits(static_cast<std::uint32_t>(d % 1'000'000'000), digits + 9);
  }

  // Two digits at a time, in 32 bits.
  static void WriteNineDigits(std::uint32_t value, char* out) {
    static constexpr char Pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (int i = 7; i > 0; i -= 2) {
      const std::uint32_t pair = value % 100;
      value /= 100;
      out[i] = Pairs[2 * pair];
      out[i + 1] = Pairs[2 * pair + 1];
    }
    out[0] = static_cast<char>('0' + value);
  }

  // Keeps the first n digits, rounded half-up on digit n + 1.
  void RoundTo(int n) {
    if (n >= 18 || digits[n] < '5') return;
    for (int i = n - 1; i >= 0; --i) {
      if (digits[i] != '9') {
        ++digits[i];
        return;
      }
      digits[i] = '0';
    }
    carry = '1';
  }

  char At(int i) const { return i < 18 ? digits[i] : '0'; }
};

// " d.dE+eeee": the value rounded half-up to two significant digits.
std::string ExponentForm(bool negative, Extended a, int e) {
  Digits g(a);
  g.RoundTo(g.carry == '1' ? 1 : 2);
  const bool carried = g.carry == '1';
  if (carried) ++e;
  std::string text = {negative ? '-' : ' ',
                      carried ? '1' : g.digits[0],
                      '.',
                      carried ? g.digits[0] : g.digits[1],
                      'E',
                      '+'};
  for (int divisor = 1000; divisor > 0; divisor /= 10)
    text += static_cast<char>('0' + e / divisor % 10);
  return text;
}

}  // namespace

Extended ScalePow10(Extended value, int k) {
  fpu::Scope scope;
  fpu::Begin(value);
  return fpu::Checked(Scale(value, k));
}

ParsedDecimal ParseDecimal(std::string_view text) {
  fpu::Scope scope;
  const std::size_t length = text.size();
  const auto failAt = [](std::size_t index) {
    return ParsedDecimal{0, SaturateToInt32(static_cast<std::int64_t>(index) + 1)};
  };
  if (length == 0) return failAt(0);

  std::size_t i = 0;
  while (i < length && text[i] == ' ') ++i;
  bool negative = false;
  if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == length) return failAt(i);

  // Each digit makes v = v × 10 + digit, both steps rounded. While v stays
  // below 10^18 no step rounds, so the first 18 digits are gathered in an
  // integer: the same value, without two roundings per digit.
  std::int64_t leading = 0;
  int leadingDigits = 0;
  Extended v = 0;
  const auto append = [&](char c) {
    if (leadingDigits == 18) {
      v = v * 10 + (c - '0');
      return;
    }
    leading = leading * 10 + (c - '0');
    if (++leadingDigits == 18) {
      v = leading;
      fpu::Begin(v);
    }
  };
  std::int64_t fractionDigits = 0;
  for (; i < length && IsDigit(text[i]); ++i) append(text[i]);
  if (i < length && text[i] == '.') {
    for (++i; i < length && IsDigit(text[i]); ++i, ++fractionDigits) append(text[i]);
  }
  if (leadingDigits < 18)
    v = leading;
  else  // too many digits overflow here, before anything after them is looked at
    v = fpu::Checked(v);

  std::int64_t exponent = 0;
  if (i < length) {
    if (text[i] != 'E' && text[i] != 'e') return failAt(i);
    ++i;
    bool negativeExponent = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == length) return failAt(i);
    for (; i < length; ++i) {
      if (!IsDigit(text[i])) return failAt(i);
      exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), std::int64_t{1} << 32);
    }
    exponent = SaturateToInt32(negativeExponent ? -exponent : exponent);
  }
  const std::int32_t k = SaturateToInt32(exponent - SaturateToInt32(fractionDigits));
  // Only the scaling is left that can fail; with k = 0 there is none.
  if (k != 0) {
    fpu::Begin(v);
    v = fpu::Checked(Scale(v, k));
  }
  return {negative ? -v : v, 0};
}

std::string FormatFixed(Extended value, int decimals) {
  const Fields fields = Decompose(value);
  if (fields.biasedExponent == 0x7FFF) {
    if ((fields.significand >> 32) == 0x80000000u) return fields.negative ? "-Inf" : "+Inf";
    return "Nan";
  }
  const int p = std::clamp(decimals, 0, MaxDecimals);
  fpu::Scope scope;
  Extended a = fields.negative ? -value : value;
  fpu::Begin(a);

  int e = 0;
  if (a >= 10) {
    for (;;) {
      const int exponent2 = Decompose(a).biasedExponent - ExponentBias;
      const int q = exponent2 * 19728 / 65536;
      if (q == 0) break;
      a = Scale(a, -q);
      e += q;
    }
    if (e > ExponentFormThreshold) return ExponentForm(fields.negative, a, e);
  }

  const int n = e + 1 + p;
  Digits g(a);
  g.RoundTo(n);

  char text[1 + 1 + (ExponentFormThreshold + 1) + 1 + MaxDecimals];
  char* out = text;
  if (fields.negative) *out++ = '-';
  if (g.carry == '1') *out++ = '1';
  int i = 0;
  for (; i <= e; ++i) *out++ = g.At(i);
  if (p > 0) {
    *out++ = '.';
    for (; i < n; ++i) *out++ = g.At(i);
  }
  return std::string(text, out);
}

}  // namespace tavelin::inline TAVELIN_BACKEND
