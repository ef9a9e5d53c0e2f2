// SPDX-License-Identifier: GPL-3.0-or-later
// Burger and Dybvig's free-format printing with exact integers: the value
// and the half-way points to its neighbours are scaled to integers r, s, m+
// and m-, and digits are produced until the text so far, or the text with
// its last digit raised, lies strictly between those half-way points (or on
// them, for an even significand, which a reader rounding ties to even gives
// back). The last digit is then the nearer one.
#include "core/shortest_decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "core/shortest_digits.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

constexpr int ExponentBias = 16383;
constexpr int SmallestExponent = 1 - ExponentBias - 63;  // of the significand's lowest bit

// A natural number of up to 16,896 bits: enough for 2^16447 (the scale of the
// smallest denormal) times 10^4951 (its scale to a digit), times ten.
class Natural {
 public:
  explicit Natural(std::uint64_t value = 0) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
  }
  // Copies only the limbs in use: most numbers printed need a few of them.
  Natural(const Natural& other) : size_(other.size_) { std::copy_n(other.limbs_, size_, limbs_); }
  Natural& operator=(const Natural& other) {
    size_ = other.size_;
    std::copy_n(other.limbs_, size_, limbs_);
    return *this;
  }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      carry += std::uint64_t{limbs_[i]} * factor;
      limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }

  void MultiplyByPowerOfTen(int n) {
    for (; n >= 9; n -= 9) MultiplyBy(1'000'000'000);
    static constexpr std::uint32_t Small[] = {1,       10,        100,        1'000,      10'000,
                                              100'000, 1'000'000, 10'000'000, 100'000'000};
    if (n > 0) MultiplyBy(Small[n]);
  }

  void ShiftLeft(int bits) {
    if (size_ == 0) return;
    // Never beyond the capacity, which the callers' scales keep to; saying
    // so lets the compiler see that the shift stays inside the limbs.
    if (bits < 0 || bits >= 32 * (Capacity - size_)) std::abort();
    const int words = bits / 32, shift = bits % 32;
    if (shift != 0) {
      std::uint32_t carry = 0;
      for (int i = 0; i < size_; ++i) {
        const std::uint32_t limb = limbs_[i];
        limbs_[i] = (limb << shift) | carry;
        carry = limb >> (32 - shift);
      }
      if (carry != 0) limbs_[size_++] = carry;
    }
    if (words != 0) {
      for (int i = size_ - 1; i >= 0; --i) limbs_[i + words] = limbs_[i];
      for (int i = 0; i < words; ++i) limbs_[i] = 0;
      size_ += words;
    }
  }

  int BitLength() const {
    return size_ == 0 ? 0 : 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]);
  }

  // The 64 bits from bit `position` up.
  std::uint64_t BitsFrom(int position) const {
    const int word = position / 32, shift = position % 32;
    const auto limb = [&](int i) { return i < size_ ? std::uint64_t{limbs_[i]} : 0; };
    std::uint64_t bits = limb(word) >> shift | limb(word + 1) << (32 - shift);
    if (shift != 0) bits |= limb(word + 2) << (64 - shift);
    return bits;
  }

  // this -= factor × other, where that is <= this.
  void SubtractMultiple(const Natural& other, std::uint32_t factor) {
    std::uint64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t taken =
          (i < other.size_ ? std::uint64_t{other.limbs_[i]} * factor : 0) + borrow;
      const auto low = static_cast<std::uint32_t>(taken);
      borrow = (taken >> 32) + (limbs_[i] < low ? 1 : 0);
      limbs_[i] -= low;
    }
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  // this -= other, where other <= this.
  void Subtract(const Natural& other) {
    std::int64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
      std::int64_t difference =
          std::int64_t{limbs_[i]} - borrow - (i < other.size_ ? std::int64_t{other.limbs_[i]} : 0);
      borrow = difference < 0;
      limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  friend Natural operator+(const Natural& a, const Natural& b) {
    const Natural& longer = a.size_ >= b.size_ ? a : b;
    const Natural& shorter = a.size_ >= b.size_ ? b : a;
    Natural sum;
    std::uint64_t carry = 0;
    for (int i = 0; i < longer.size_; ++i) {
      carry += std::uint64_t{longer.limbs_[i]} + (i < shorter.size_ ? shorter.limbs_[i] : 0);
      sum.limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    sum.size_ = longer.size_;
    if (carry != 0) sum.limbs_[sum.size_++] = static_cast<std::uint32_t>(carry);
    return sum;
  }

  friend int Compare(const Natural& a, const Natural& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
  }

  // Takes the quotient (at most 9 here) out of this, leaving the remainder:
  // estimated from the divisor's leading 32 bits, which undershoot by at
  // most one, then corrected.
  int TakeQuotient(const Natural& divisor) {
    const int position = std::max(divisor.BitLength() - 32, 0);
    const std::uint64_t estimate = BitsFrom(position) / (divisor.BitsFrom(position) + 1);
    SubtractMultiple(divisor, static_cast<std::uint32_t>(estimate));
    int quotient = static_cast<int>(estimate);
    while (Compare(*this, divisor) >= 0) {
      Subtract(divisor);
      ++quotient;
    }
    return quotient;
  }

 private:
  static constexpr int Capacity = 528;
  std::uint32_t limbs_[Capacity];
  int size_;
};

DecimalDigits ShortestDigits(std::uint64_t significand, int exponent, bool unequalGaps) {
  // value = r / s; the half-way points lie m- below and m+ above it.
  Natural r(significand), s(1), mPlus(1), mMinus(1);
  r.ShiftLeft(unequalGaps ? 2 : 1);
  s.ShiftLeft(unequalGaps ? 2 : 1);
  if (unequalGaps) mPlus.ShiftLeft(1);
  if (exponent >= 0) {
    r.ShiftLeft(exponent);
    mPlus.ShiftLeft(exponent);
    mMinus.ShiftLeft(exponent);
  } else {
    s.ShiftLeft(-exponent);
  }
  const bool boundsReadBack = significand % 2 == 0;  // ties go to the even significand
  const auto beyondHigh = [&](const Natural& a, const Natural& b) {
    const int order = Compare(a, b);
    return boundsReadBack ? order >= 0 : order > 0;
  };

  // n from the binary exponent (log10 2 ≈ 78913 / 2^18), then corrected so
  // that 10^(n-1) < high <= 10^n.
  const int bits = std::bit_width(significand) - 1 + exponent;
  int n = static_cast<int>((static_cast<std::int64_t>(bits) * 78913) >> 18) + 1;
  if (n >= 0)
    s.MultiplyByPowerOfTen(n);
  else {
    r.MultiplyByPowerOfTen(-n);
    mPlus.MultiplyByPowerOfTen(-n);
    mMinus.MultiplyByPowerOfTen(-n);
  }
  while (beyondHigh(r + mPlus, s)) {
    s.MultiplyBy(10);
    ++n;
  }
  for (;;) {
    Natural tenHigh = r + mPlus;
    tenHigh.MultiplyBy(10);
    if (beyondHigh(tenHigh, s)) break;
    r.MultiplyBy(10);
    mPlus.MultiplyBy(10);
    mMinus.MultiplyBy(10);
    --n;
  }

  DecimalDigits result;
  result.exponent = n;
  for (;;) {
    r.MultiplyBy(10);
    mPlus.MultiplyBy(10);
    mMinus.MultiplyBy(10);
    const int digit = r.TakeQuotient(s);
    const int lowOrder = Compare(r, mMinus);
    const bool lowReached = boundsReadBack ? lowOrder <= 0 : lowOrder < 0;
    const bool highReached = beyondHigh(r + mPlus, s);
    if (!lowReached && !highReached) {
      result.Append(digit);
      continue;
    }
    bool raise = highReached;
    if (lowReached && highReached) {
      Natural twice = r;
      twice.MultiplyBy(2);
      raise = Compare(twice, s) >= 0;
    }
    result.Append(digit + (raise ? 1 : 0));
    return result;
  }
}

// Written into the text's own storage, byte by byte: the digits were just
// stored that way, and wider loads of them would wait for those stores. At
// most 21 digits and a point, "0." and five zeros, or "e-4951".
void AppendLayout(const DecimalDigits& d, std::string& text) {
  const char* digits = d.digits.data();
  const int count = d.count;
  const int n = d.exponent;
  const std::size_t start = text.size();
  text.resize(start + 64);
  char* out = text.data() + start;
  const auto put = [&](const char* from, int length) {
    for (int i = 0; i < length; ++i) *out++ = from[i];
  };
  if (count <= n && n <= 21) {
    put(digits, count);
    out = std::fill_n(out, n - count, '0');
  } else if (0 < n && n <= 21) {
    put(digits, n);
    *out++ = '.';
    put(digits + n, count - n);
  } else if (-6 < n && n <= 0) {
    put("0.", 2);
    out = std::fill_n(out, -n, '0');
    put(digits, count);
  } else {
    *out++ = digits[0];
    if (count > 1) {
      *out++ = '.';
      put(digits + 1, count - 1);
    }
    put(n - 1 >= 0 ? "e+" : "e-", 2);
    out = std::to_chars(out, text.data() + text.size(), n - 1 >= 0 ? n - 1 : 1 - n).ptr;
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
}

}  // namespace

namespace {

// Appends the sign of `value`, or its whole text where it has no digits
// (NaN, infinity, zero); true where its shortest digits, in `digits`, are
// still to be written.
bool AppendSignOrWhole(Extended value, bool fastPathAllowed, DecimalDigits& digits,
                       std::string& text) {
  const Encoding80 encoding = EncodingOf(value);
  const bool negative = (encoding.signAndExponent & 0x8000) != 0;
  const int biasedExponent = encoding.signAndExponent & 0x7FFF;
  const std::uint64_t significand = encoding.significand;
  const bool integerBit = (significand >> 63) != 0;
  if ((biasedExponent == 0x7FFF && significand != (std::uint64_t{1} << 63)) ||
      (biasedExponent != 0 && !integerBit)) {
    text += "nan";  // NaNs, and the unnormals
    return false;
  }
  if (negative) text += '-';
  if (biasedExponent == 0x7FFF) {
    text += "inf";
    return false;
  }
  if (significand == 0) {
    text += '0';
    return false;
  }
  // A pseudo-denormal (integer bit set, exponent field 0) has the value of
  // the same significand at the smallest normal exponent.
  const int exponent = biasedExponent == 0 ? SmallestExponent : biasedExponent - ExponentBias - 63;
  const bool unequalGaps = significand == (std::uint64_t{1} << 63) && biasedExponent > 1;
  if (!fastPathAllowed || !ShortestDigitsInWideIntegers(significand, exponent, unequalGaps, digits))
    digits = ShortestDigits(significand, exponent, unequalGaps);
  return true;
}

void AppendShortest(Extended value, bool fastPathAllowed, std::string& text) {
  DecimalDigits digits;
  if (AppendSignOrWhole(value, fastPathAllowed, digits, text)) AppendLayout(digits, text);
}

}  // namespace

void AppendShortestDecimal(Extended value, std::string& text) { AppendShortest(value, true, text); }

std::string ShortestDecimal(Extended value) {
  std::string text;
  AppendShortest(value, true, text);
  return text;
}

std::string ShortestDecimalByBigIntegers(Extended value) {
  std::string text;
  AppendShortest(value, false, text);
  return text;
}

std::string SignificantDecimal(Extended value, int count) {
  std::string text;
  DecimalDigits shortest;
  if (!AppendSignOrWhole(value, true, shortest, text)) return text;
  std::string digits(shortest.Text());
  int exponent = shortest.exponent;
  count = std::clamp(count, 1, 21);
  // Half-up at the count-th digit, carrying.
  const bool up = static_cast<int>(digits.size()) > count && digits[count] >= '5';
  digits.resize(count, '0');
  if (up) {
    int i = count - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  if (-3 <= exponent && exponent <= 0) {
    text.append("0.").append(-exponent, '0').append(digits);
  } else if (0 < exponent && exponent <= count) {
    text.append(digits, 0, exponent);
    if (exponent < count) text.append(".").append(digits, exponent);
  } else {
    text += digits[0];
    if (count > 1) text.append(".").append(digits, 1);
    text.append(exponent - 1 >= 0 ? "e+" : "e-").append(std::to_string(std::abs(exponent - 1)));
  }
  return text;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
