// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/differential/reference_cases.h"

#include <gmpxx.h>

#include <vector>

#include "tests/reference/decimal.h"

namespace tavelin::probe {
namespace {

Encoding80 Canonical(Encoding80 encoding) {
  if ((encoding.signAndExponent & 0x7FFF) == 0)
    encoding.significand &= ~IntegerBit;
  else
    encoding.significand |= IntegerBit;
  return encoding;
}

// A few units in the last place either way, within the binade.
Encoding80 Nudged(const ChoiceSource& choose, reference::Bits bits) {
  Encoding80 encoding{bits.signAndExponent, bits.significand};
  const std::uint64_t moved = encoding.significand + choose(7) - 3;
  if ((moved & IntegerBit) == (encoding.significand & IntegerBit)) encoding.significand = moved;
  return Canonical(encoding);
}

// Decimals ending in 5 at the place where FormatFixed rounds: 9.9995, 12.5, …
reference::Bits NearDecimalHalfway(const ChoiceSource& choose) {
  const std::string digits = "1" + ChooseDigits(choose, choose(20)) + "5";
  const long exponent = static_cast<long>(choose(66)) - 25 - static_cast<long>(digits.size());
  return reference::Round(mpq_class(mpz_class(digits)) * reference::ExactPowerOfTen(exponent),
                          false);
}

std::string ChooseLongDigitRun(const ChoiceSource& choose) {
  const std::size_t lengths[] = {60, 300, 4931, 4932, 4933};
  std::string text = ChooseDigits(choose, lengths[choose(5)]);
  text[0] = static_cast<char>('1' + choose(9));
  if (choose(2)) text.insert(choose(text.size()), 1, '.');
  return text;
}

// Integers between 2^64 and 2^66, where the digit accumulation rounds, and
// odd ones among them are halfway cases.
std::string ChooseBeyond64Bits(const ChoiceSource& choose) {
  mpz_class integer = reference::BigInteger(ChooseBits(choose) | IntegerBit);
  integer = (integer << (1 + choose(2))) + static_cast<unsigned long>(choose(4));
  std::string text = integer.get_str();
  if (choose(2)) text += "e" + std::to_string(static_cast<long>(choose(80)) - 40);
  return text;
}

// Fractions and exponents that together scale near ±5120 or the range ends.
std::string ChooseNearScaleLimit(const ChoiceSource& choose) {
  const std::string fraction = ChooseDigits(choose, choose(30));
  const long ends[] = {5120, 5119, 4951, 4950, 4932, 4931, 4096, 512};
  const long k = ends[choose(8)] + static_cast<long>(choose(5)) - 2;
  const long exponent = (choose(2) ? k : -k) + static_cast<long>(fraction.size());
  return std::to_string(1 + choose(9)) + "." + fraction + "e" + std::to_string(exponent);
}

template <typename Probe>
std::string CompareWithReference(const std::string& work, Probe probe) {
  const Outcome expected = probe(ReferenceBackend);
  std::string differences;
  for (const Backend* backend : ProbedBackends())
    differences += Difference(work, ReferenceBackend, expected, *backend, probe(*backend));
  return differences;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

Encoding80 ChooseHardValue(const ChoiceSource& choose) {
  const auto sign = static_cast<std::uint16_t>(choose(2) << 15);
  Encoding80 value{};
  switch (choose(6)) {
    case 0: return Canonical(ChooseEncoding(choose));
    case 1: {
      const long n = choose(2) ? static_cast<long>(choose(71)) - 30
                               : static_cast<long>(choose(4951 + 4932 + 1)) - 4951;
      value = Nudged(choose, reference::PowerOfTen(n));
      break;
    }
    case 2: {
      const std::uint16_t exponents[] = {3, 4, 63, 64, 119, 120};
      const std::uint64_t significands[] = {IntegerBit, ~std::uint64_t{0}};
      value = Nudged(choose, {static_cast<std::uint16_t>(0x3FFF + exponents[choose(6)]),
                              significands[choose(2)]});
      break;
    }
    case 3: value = Nudged(choose, NearDecimalHalfway(choose)); break;
    case 4: value = {0, ChooseBits(choose) >> (1 + choose(63))}; break;  // a denormal
    default:  // near the top of the range
      value = Canonical({static_cast<std::uint16_t>(0x7FFE - choose(3)), ChooseBits(choose)});
      break;
  }
  value.signAndExponent |= sign;
  return value;
}

std::string ChooseHardNumberText(const ChoiceSource& choose) {
  std::string text;
  switch (choose(8)) {
    case 0: text = ChooseBeyond64Bits(choose); break;
    case 1: text = ChooseNearScaleLimit(choose); break;
    case 2:
      if (choose(8) == 0) {
        text = ChooseLongDigitRun(choose);
        break;
      }
      [[fallthrough]];
    default: return ChooseNumberText(choose);
  }
  return choose(4) == 0 ? "-" + text : text;
}

std::string RunReferenceCase(const ChoiceSource& choose) {
  const auto quantity = [&] { return WithPrefixLetters(choose, ChooseHardNumberText(choose)); };
  switch (choose(9)) {
    case 7: {
      const Encoding80 value = ChooseHardValue(choose);
      return CompareWithReference("ShortestDecimal(" + Hex(value) + ")",
                                  [&](const Backend& b) { return b.shortestDecimal(value); });
    }
    case 8: {
      const char* command = ChooseCommand(choose);
      const int count = command[0] == 'f' || command[0] == 'C' || command[0] == 'L' ? 2 : 3;
      std::vector<std::string> knowns;
      std::string work = command;
      for (int i = 0; i < count; ++i) {
        knowns.push_back(choose(2) ? ChooseDesignText(choose) : quantity());
        work += " " + Quoted(knowns.back());
      }
      return CompareWithReference(
          work, [&](const Backend& b) { return b.solve(command, CoilModel::Simple, Mounting::Free, knowns, nullptr); });
    }
    case 0: {
      const std::string text = ChooseHardNumberText(choose);
      return CompareWithReference("ParseDecimal(" + Quoted(text) + ")",
                                  [&](const Backend& b) { return b.parseDecimal(text); });
    }
    case 1: {
      const Encoding80 value = ChooseHardValue(choose);
      const int decimals = ChooseDecimals(choose);
      return CompareWithReference(
          "FormatFixed(" + Hex(value) + ", " + std::to_string(decimals) + ")",
          [&](const Backend& b) { return b.formatFixed(value, decimals); });
    }
    case 2: {
      const Encoding80 value = ChooseHardValue(choose);
      const int k = ChooseScale(choose);
      return CompareWithReference("ScalePow10(" + Hex(value) + ", " + std::to_string(k) + ")",
                                  [&](const Backend& b) { return b.scalePow10(value, k); });
    }
    case 3: {
      const std::string text = quantity();
      return CompareWithReference("ReadQuantity(" + Quoted(text) + ")",
                                  [&](const Backend& b) { return b.readQuantity(text); });
    }
    case 4: {
      const std::string inductance = quantity(), capacitance = quantity();
      const int unit = ChooseUnit(choose);
      const Encoding80 last = ChooseHardValue(choose);
      return CompareWithReference(
          "CalculateFrequency(" + Quoted(inductance) + ", " + Quoted(capacitance) + ", " +
              std::to_string(unit) + ") on " + Hex(last),
          [&](const Backend& b) {
            return b.calculateFrequency(inductance, capacitance, unit, last);
          });
    }
    case 5: {
      const std::string turns = quantity(), diameter = quantity(), length = quantity();
      const int unit = ChooseUnit(choose);
      const Encoding80 last = ChooseHardValue(choose);
      return CompareWithReference(
          "CalculateInductance(" + Quoted(turns) + ", " + Quoted(diameter) + ", " + Quoted(length) +
              ", " + std::to_string(unit) + ") on " + Hex(last),
          [&](const Backend& b) {
            return b.calculateInductance(turns, diameter, length, unit, last);
          });
    }
    default: {
      const Encoding80 last = ChooseHardValue(choose);
      const int unit = ChooseUnit(choose);
      const std::string at = "(" + Hex(last) + ", " + std::to_string(unit) + ")";
      return CompareWithReference("ShowFrequency" + at,
                                  [&](const Backend& b) { return b.showFrequency(last, unit); }) +
             CompareWithReference("ShowInductance" + at,
                                  [&](const Backend& b) { return b.showInductance(last, unit); });
    }
  }
}

}  // namespace tavelin::probe
