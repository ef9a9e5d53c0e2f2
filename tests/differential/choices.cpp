// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/differential/choices.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace tavelin::probe {
namespace {

// Half of the draws take the default, a random significand with its integer bit set. The other
// four cases each aim at one kind of pattern.
std::uint64_t ChooseSignificand(const ChoiceSource& choose) {
  switch (choose(8)) {
    case 0:
      return ChooseFrom(choose, std::array<std::uint64_t, 8>{
                                    0, 1, IntegerBit, IntegerBit | 1, 0xC000000000000000,
                                    0x4000000000000000, 0xFFFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF});
    case 1: return ChooseBits(choose);  // integer bit either way: unnormals too
    // Twenty random bits moved up by at most 43 places end at bit 62, so they never touch the
    // integer bit.
    case 2: return IntegerBit | (choose(1 << 20) << choose(44));  // few bits: exact and tie cases
    // A long shift leaves a run of zeros below the integer bit, and the final 1 makes the value
    // inexact in its last place. A shift of 63 always gives IntegerBit | 1, just above a power of
    // two.
    case 3: return IntegerBit | (ChooseBits(choose) >> choose(64)) | 1;
    default: return IntegerBit | ChooseBits(choose);
  }
}

// Gives the 15 exponent bits alone; ChooseEncoding adds the sign.
std::uint16_t ChooseExponent(const ChoiceSource& choose) {
  switch (choose(4)) {
    case 0:
      return ChooseFrom(choose, std::array<std::uint16_t, 10>{0, 1, 2, 0x3FFE, 0x3FFF, 0x4000,
                                                              0x403E, 0x7FFD, 0x7FFE, 0x7FFF});
    // Binary exponents from -80 to 79, close enough for two operands to overlap or just miss each
    // other in a sum.
    case 1: return static_cast<std::uint16_t>(0x3FFF - 80 + choose(160));
    case 2: return static_cast<std::uint16_t>(choose(0x8000));
    // Within 69 of either end of the field, including 0 for zeros and denormals and 0x7FFF for
    // infinities and NaNs.
    default: return static_cast<std::uint16_t>(choose(2) ? choose(70) : 0x7FFF - choose(70));
  }
}

}  // namespace

// Members are initialized in the order of their declaration, so seed must stay ahead of generator.
// The lambda holds this object's address, so a copy would draw from the first object's generator;
// that is why copying is deleted. A variable that is set but holds no number makes std::stoull
// throw.
SeededChoices::SeededChoices(const char* seedVariable, std::uint64_t defaultSeed)
    : seed(std::getenv(seedVariable) ? std::stoull(std::getenv(seedVariable)) : defaultSeed),
      generator(seed),
      choose([this](std::uint64_t bound) {
        // The distribution includes its upper end, hence bound - 1. A bound of 0 would wrap to the
        // full 64-bit range, so callers must pass at least 1. The standard fixes the generator's
        // sequence but not the distribution's, so replaying a seed needs the same standard
        // library.
        return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(generator);
      }) {}

// A bound of 2^64 does not fit the argument, so the 64 bits come from two draws of 32.
std::uint64_t ChooseBits(const ChoiceSource& choose) {
  return (choose(std::uint64_t{1} << 32) << 32) | choose(std::uint64_t{1} << 32);
}

int ChooseDecimals(const ChoiceSource& choose) {
  return ChooseFrom(choose, std::array<int, 12>{-1, 0, 1, 3, 12, 16, 17, 18, 19, 35, 216, 300}) +
         (choose(4) == 0 ? static_cast<int>(choose(40)) : 0);
}

int ChooseScale(const ChoiceSource& choose) {
  const int near = ChooseFrom(choose, std::array<int, 8>{0, 17, 512, 4932, 4951, 5120, 31, 4096});
  const int offset = static_cast<int>(choose(5)) - 2;
  // One draw in eight takes an arbitrary int from the random bits; the rest lie within 2 of a
  // listed number.
  const int scale = choose(8) == 0 ? static_cast<int>(ChooseBits(choose)) : near + offset;
  // Negating INT_MIN would overflow, so that value is left as it is.
  return choose(2) && scale != INT_MIN ? -scale : scale;
}

std::string ChooseDigits(const ChoiceSource& choose, std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + choose(10));
  return digits;
}

// Runs from -1 to 7.
int ChooseUnit(const ChoiceSource& choose) { return static_cast<int>(choose(9)) - 1; }

Encoding80 ChooseEncoding(const ChoiceSource& choose) {
  const auto sign = static_cast<std::uint16_t>(choose(2) << 15);
  // Braces evaluate from left to right, so the exponent is always drawn before the significand.
  return {static_cast<std::uint16_t>(sign | ChooseExponent(choose)), ChooseSignificand(choose)};
}

// Every part is optional, so the text may be empty, a lone sign, a lone point or an exponent
// without digits.
std::string ChooseNumberText(const ChoiceSource& choose) {
  std::string text;
  if (choose(6) == 0) text += std::string(choose(3), ' ');
  if (choose(3) == 0) text += choose(2) ? '-' : '+';
  // Lengths 19 and 20 straddle the capacity of 64 bits, as 2^64 has 20 digits.
  const std::size_t lengths[] = {0, 1, 2, 3, 17, 18, 19, 20, 25, 40};
  text += ChooseDigits(choose, lengths[choose(10)]);
  if (choose(2)) text += "." + ChooseDigits(choose, lengths[choose(10)]);
  if (choose(2)) {
    text += choose(2) ? 'e' : 'E';
    if (choose(2)) text += choose(2) ? '-' : '+';
    const int exponents[] = {0, 1, 9, 36, 300, 4931, 4932, 4933, 4950, 4951, 5119, 5120, 6000};
    std::string exponent = std::to_string(exponents[choose(13)] + static_cast<int>(choose(3)));
    // Up to 25 random digits, possibly with leading zeros or too large for any built-in integer.
    if (choose(10) == 0) exponent = ChooseDigits(choose, 1 + choose(25));
    text += exponent;
  }
  if (choose(10) == 0) {  // a stray character somewhere
    const char strays[] = {'x', ' ', '.', ',', 'e', '-', '\t', '\xB5'};
    // size() + 1 positions allow an insertion at the end, and also into an empty text.
    text.insert(choose(text.size() + 1), 1, strays[choose(8)]);
  }
  return text;
}

std::string WithPrefixLetters(const ChoiceSource& choose, std::string text) {
  static constexpr std::string_view Letters = "pnumkKMGT";
  if (choose(3) == 0 && !text.empty()) {  // a comma for the point
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text[point] = ',';
  }
  switch (choose(4)) {
    case 0: text += Letters[choose(9)]; break;  // suffix form
    case 1:                                     // inside form: a letter for the point, or anywhere
      // The comma swap above may have run already, so both marks are looked for: "4.7" may become
      // "4,7" and then "4k7".
      if (const std::size_t point = text.find_first_of(".,"); point != std::string::npos)
        text[point] = Letters[choose(9)];
      else
        text.insert(choose(text.size() + 1), 1, Letters[choose(9)]);
      break;
    default: break;
  }
  // This comes on top of the forms above, so a text can carry two prefix letters.
  if (choose(12) == 0) text.insert(choose(text.size() + 1), 1, Letters[choose(9)]);
  return text;
}

std::string ChooseQuantityText(const ChoiceSource& choose) {
  return WithPrefixLetters(choose, ChooseNumberText(choose));
}

std::string ChooseDesignText(const ChoiceSource& choose) {
  if (choose(4) == 0) return ChooseQuantityText(choose);
  std::string text = std::to_string(1 + choose(999));
  // The comma always lands between two digits: "470" gives "4,70" or "47,0". The size test also
  // keeps a one-digit text from asking for a choice with bound 0.
  if (text.size() > 1 && choose(2)) text.insert(1 + choose(text.size() - 1), 1, ',');
  if (choose(8) == 0) text.insert(0, 1, '-');
  static constexpr std::string_view Letters = "pnumkMG";
  if (choose(5) != 0) text += Letters[choose(Letters.size())];
  return text;
}

const char* ChooseCommand(const ChoiceSource& choose) {
  return ChooseFrom(choose, std::array<const char*, 6>{"f", "C", "L", "coil", "N", "l"});
}

// RunDesignCase tells "srf" and "Q" from the rest by their first letter, so a new command here
// must not start with 's' or 'Q' unless it also goes without a series.
const char* ChooseWireCommand(const ChoiceSource& choose) {
  return ChooseFrom(choose, std::array<const char*, 5>{"coil", "N", "l", "srf", "Q"});
}

// The null entry stands for no series, so callers must test the pointer before making text of it.
const char* ChooseSeries(const ChoiceSource& choose) {
  return ChooseFrom(
      choose, std::array<const char*, 8>{nullptr, "E3", "E6", "E12", "E24", "E48", "E96", "E192"});
}

}  // namespace tavelin::probe
