#include "core/decimal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tavelin {
namespace {

constexpr int ScaleLimit = 5120;
constexpr int MaxDecimals = 216;
constexpr int ExponentFormThreshold = 35;
constexpr int ExponentBias = 16383;

// Each entry is the extended value nearest to the exact power of ten.
constexpr std::array<Extended, 32> Powers1 = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr std::array<Extended, 16> Powers32 = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                               1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                               1e384L, 1e416L, 1e448L, 1e480L};
constexpr std::array<Extended, 10> Powers512 = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                                1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

constexpr std::int32_t SaturateToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Scaling without the flag test; only products can overflow.
Extended Scale(Extended value, std::int64_t k) {
  if (k == 0) return value;
  if (k >= ScaleLimit) return std::numeric_limits<Extended>::infinity();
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
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &value, sizeof bytes);
  Fields fields;
  std::memcpy(&fields.significand, bytes, 8);
  const int signAndExponent = bytes[8] | (bytes[9] << 8);
  fields.negative = (signAndExponent & 0x8000) != 0;
  fields.biasedExponent = signAndExponent & 0x7FFF;
  return fields;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Ties to even: from 2^63 on every extended value is already an integer.
std::uint64_t RoundToInteger(Extended value) {
  constexpr Extended TwoTo63 = 9223372036854775808.0L;
  if (value >= TwoTo63) return static_cast<std::uint64_t>(value);
  return static_cast<std::uint64_t>((value + TwoTo63) - TwoTo63);
}

// The 18 digits of a × 10^17 after the leading carry digit.
struct Digits {
  char carry;
  char digits[18];

  explicit Digits(Extended a) {
    constexpr std::uint64_t CarryUnit = 1'000'000'000'000'000'000ULL;
    // Only an operand in none of the valid encodings (an unnormal, say) can
    // fail here, as an invalid operation.
    std::uint64_t d = RoundToInteger(fpu::Checked(a * 1e17L));
    carry = '0';
    if (d >= CarryUnit) {
      carry = '1';
      d -= CarryUnit;
    }
    for (int i = 17; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + d % 10);
      d /= 10;
    }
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
  fpu::Begin(value);
  return fpu::Checked(Scale(value, k));
}

ParsedDecimal ParseDecimal(std::string_view text) {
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

  Extended v = 0;
  fpu::Begin(v);
  std::int64_t fractionDigits = 0;
  for (; i < length && IsDigit(text[i]); ++i) v = v * 10 + (text[i] - '0');
  if (i < length && text[i] == '.') {
    for (++i; i < length && IsDigit(text[i]); ++i, ++fractionDigits) v = v * 10 + (text[i] - '0');
  }
  // Too many digits overflow here, before anything after them is looked at.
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
  const Extended value = fpu::Checked(Scale(v, k));
  return {negative ? -value : value, 0};
}

std::string FormatFixed(Extended value, int decimals) {
  const Fields fields = Decompose(value);
  if (fields.biasedExponent == 0x7FFF) {
    if ((fields.significand >> 32) == 0x80000000u) return fields.negative ? "-Inf" : "+Inf";
    return "Nan";
  }
  const int p = std::clamp(decimals, 0, MaxDecimals);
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

}  // namespace tavelin
