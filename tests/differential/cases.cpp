// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/differential/cases.h"

#include <array>
#include <climits>
#include <string_view>

#include "tests/differential/backend_probe.h"

namespace tavelin::probe {
namespace {

constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

template <typename T, std::size_t N>
const T& ChooseFrom(const ChoiceSource& choose, const std::array<T, N>& items) {
  return items[choose(N)];
}

std::uint64_t ChooseBits(const ChoiceSource& choose) {
  return (choose(std::uint64_t{1} << 32) << 32) | choose(std::uint64_t{1} << 32);
}

std::uint64_t ChooseSignificand(const ChoiceSource& choose) {
  switch (choose(8)) {
    case 0:
      return ChooseFrom(choose, std::array<std::uint64_t, 8>{
                                    0, 1, IntegerBit, IntegerBit | 1, 0xC000000000000000,
                                    0x4000000000000000, 0xFFFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF});
    case 1: return ChooseBits(choose);  // integer bit either way: unnormals too
    case 2: return IntegerBit | (choose(1 << 20) << choose(44));  // few bits: exact and tie cases
    case 3: return IntegerBit | (ChooseBits(choose) >> choose(64)) | 1;
    default: return IntegerBit | ChooseBits(choose);
  }
}

std::uint16_t ChooseExponent(const ChoiceSource& choose) {
  switch (choose(4)) {
    case 0:
      return ChooseFrom(choose, std::array<std::uint16_t, 10>{0, 1, 2, 0x3FFE, 0x3FFF, 0x4000,
                                                              0x403E, 0x7FFD, 0x7FFE, 0x7FFF});
    case 1: return static_cast<std::uint16_t>(0x3FFF - 80 + choose(160));
    case 2: return static_cast<std::uint16_t>(choose(0x8000));
    default: return static_cast<std::uint16_t>(choose(2) ? choose(70) : 0x7FFF - choose(70));
  }
}

int ChooseDecimals(const ChoiceSource& choose) {
  return ChooseFrom(choose, std::array<int, 12>{-1, 0, 1, 3, 12, 16, 17, 18, 19, 35, 216, 300}) +
         (choose(4) == 0 ? static_cast<int>(choose(40)) : 0);
}

int ChooseScale(const ChoiceSource& choose) {
  const int near = ChooseFrom(choose, std::array<int, 8>{0, 17, 512, 4932, 4951, 5120, 31, 4096});
  const int offset = static_cast<int>(choose(5)) - 2;
  const int scale = choose(8) == 0 ? static_cast<int>(ChooseBits(choose)) : near + offset;
  return choose(2) && scale != INT_MIN ? -scale : scale;
}

std::string Digits(const ChoiceSource& choose, std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + choose(10));
  return digits;
}

int ChooseUnit(const ChoiceSource& choose) { return static_cast<int>(choose(9)) - 1; }

std::string Difference(const std::string& work, const Outcome& x87, const Outcome& mpfr) {
  if (x87 == mpfr) return "";
  return work + "\n  x87:  " + Describe(x87) + "\n  mpfr: " + Describe(mpfr);
}

}  // namespace

Encoding80 ChooseEncoding(const ChoiceSource& choose) {
  const auto sign = static_cast<std::uint16_t>(choose(2) << 15);
  return {static_cast<std::uint16_t>(sign | ChooseExponent(choose)), ChooseSignificand(choose)};
}

std::string ChooseNumberText(const ChoiceSource& choose) {
  std::string text;
  if (choose(6) == 0) text += std::string(choose(3), ' ');
  if (choose(3) == 0) text += choose(2) ? '-' : '+';
  const std::size_t lengths[] = {0, 1, 2, 3, 17, 18, 19, 20, 25, 40};
  text += Digits(choose, lengths[choose(10)]);
  if (choose(2)) text += "." + Digits(choose, lengths[choose(10)]);
  if (choose(2)) {
    text += choose(2) ? 'e' : 'E';
    if (choose(2)) text += choose(2) ? '-' : '+';
    const int exponents[] = {0, 1, 9, 36, 300, 4931, 4932, 4933, 4950, 4951, 5119, 5120, 6000};
    std::string exponent = std::to_string(exponents[choose(13)] + static_cast<int>(choose(3)));
    if (choose(10) == 0) exponent = Digits(choose, 1 + choose(25));
    text += exponent;
  }
  if (choose(10) == 0) {  // a stray character somewhere
    const char strays[] = {'x', ' ', '.', ',', 'e', '-', '\t', '\xB5'};
    text.insert(choose(text.size() + 1), 1, strays[choose(8)]);
  }
  return text;
}

std::string ChooseQuantityText(const ChoiceSource& choose) {
  static constexpr std::string_view Letters = "pnumkKMGT";
  std::string text = ChooseNumberText(choose);
  if (choose(3) == 0 && !text.empty()) {  // a comma for the point
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text[point] = ',';
  }
  switch (choose(4)) {
    case 0: text += Letters[choose(9)]; break;  // suffix form
    case 1:                                     // inside form: a letter for the point, or anywhere
      if (const std::size_t point = text.find_first_of(".,"); point != std::string::npos)
        text[point] = Letters[choose(9)];
      else
        text.insert(choose(text.size() + 1), 1, Letters[choose(9)]);
      break;
    default: break;
  }
  if (choose(12) == 0) text.insert(choose(text.size() + 1), 1, Letters[choose(9)]);
  return text;
}

std::string RunOneCase(const ChoiceSource& choose) {
  const Backend& x87 = X87Backend;
  const Backend& mpfr = MpfrBackend;
  switch (choose(9)) {
    case 0:
    case 1:
    case 2: {
      const auto operation = static_cast<Operation>(choose(OperationCount));
      const Encoding80 a = ChooseEncoding(choose);
      Encoding80 b = ChooseEncoding(choose);
      if (choose(4) == 0) {  // operands a few binary places apart: halfway cases
        b.significand = a.significand | IntegerBit;
        b.signAndExponent = static_cast<std::uint16_t>(
            (b.signAndExponent & 0x8000) | ((a.signAndExponent - 62 - choose(5)) & 0x7FFF));
      }
      return Difference("operation " + std::to_string(static_cast<int>(operation)) + " on " +
                            Hex(a) + ", " + Hex(b),
                        x87.operate(operation, a, b), mpfr.operate(operation, a, b));
    }
    case 3: {
      const std::string text = ChooseNumberText(choose);
      return Difference("ParseDecimal('" + text + "')", x87.parseDecimal(text),
                        mpfr.parseDecimal(text));
    }
    case 4: {
      const Encoding80 value = ChooseEncoding(choose);
      const int decimals = ChooseDecimals(choose);
      return Difference("FormatFixed(" + Hex(value) + ", " + std::to_string(decimals) + ")",
                        x87.formatFixed(value, decimals), mpfr.formatFixed(value, decimals));
    }
    case 5: {
      const Encoding80 value = ChooseEncoding(choose);
      const int k = ChooseScale(choose);
      return Difference("ScalePow10(" + Hex(value) + ", " + std::to_string(k) + ")",
                        x87.scalePow10(value, k), mpfr.scalePow10(value, k));
    }
    case 6: {
      const std::string text = ChooseQuantityText(choose);
      return Difference("ReadQuantity('" + text + "')", x87.readQuantity(text),
                        mpfr.readQuantity(text));
    }
    case 7: {
      const std::string inductance = ChooseQuantityText(choose);
      const std::string capacitance = ChooseQuantityText(choose);
      const int unit = ChooseUnit(choose);
      const Encoding80 last = ChooseEncoding(choose);
      return Difference("CalculateFrequency('" + inductance + "', '" + capacitance + "', " +
                            std::to_string(unit) + ") on " + Hex(last),
                        x87.calculateFrequency(inductance, capacitance, unit, last),
                        mpfr.calculateFrequency(inductance, capacitance, unit, last)) +
             Difference("ShowFrequency(" + Hex(last) + ", " + std::to_string(unit) + ")",
                        x87.showFrequency(last, unit), mpfr.showFrequency(last, unit));
    }
    default: {
      const std::string turns = ChooseQuantityText(choose);
      const std::string diameter = ChooseQuantityText(choose);
      const std::string length = ChooseQuantityText(choose);
      const int unit = ChooseUnit(choose);
      const Encoding80 last = ChooseEncoding(choose);
      return Difference("CalculateInductance('" + turns + "', '" + diameter + "', '" + length +
                            "', " + std::to_string(unit) + ") on " + Hex(last),
                        x87.calculateInductance(turns, diameter, length, unit, last),
                        mpfr.calculateInductance(turns, diameter, length, unit, last)) +
             Difference("ShowInductance(" + Hex(last) + ", " + std::to_string(unit) + ")",
                        x87.showInductance(last, unit), mpfr.showInductance(last, unit));
    }
  }
}

}  // namespace tavelin::probe
