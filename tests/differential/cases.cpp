// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/differential/cases.h"

namespace tavelin::probe {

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
                        x87, x87.operate(operation, a, b), mpfr, mpfr.operate(operation, a, b));
    }
    case 3: {
      const std::string text = ChooseNumberText(choose);
      return Difference("ParseDecimal('" + text + "')", x87, x87.parseDecimal(text), mpfr,
                        mpfr.parseDecimal(text));
    }
    case 4: {
      const Encoding80 value = ChooseEncoding(choose);
      const int decimals = ChooseDecimals(choose);
      return Difference("FormatFixed(" + Hex(value) + ", " + std::to_string(decimals) + ")", x87,
                        x87.formatFixed(value, decimals), mpfr, mpfr.formatFixed(value, decimals));
    }
    case 5: {
      const Encoding80 value = ChooseEncoding(choose);
      const int k = ChooseScale(choose);
      return Difference("ScalePow10(" + Hex(value) + ", " + std::to_string(k) + ")", x87,
                        x87.scalePow10(value, k), mpfr, mpfr.scalePow10(value, k));
    }
    case 6: {
      const std::string text = ChooseQuantityText(choose);
      return Difference("ReadQuantity('" + text + "')", x87, x87.readQuantity(text), mpfr,
                        mpfr.readQuantity(text));
    }
    case 7: {
      const std::string inductance = ChooseQuantityText(choose);
      const std::string capacitance = ChooseQuantityText(choose);
      const int unit = ChooseUnit(choose);
      const Encoding80 last = ChooseEncoding(choose);
      return Difference("CalculateFrequency('" + inductance + "', '" + capacitance + "', " +
                            std::to_string(unit) + ") on " + Hex(last),
                        x87, x87.calculateFrequency(inductance, capacitance, unit, last), mpfr,
                        mpfr.calculateFrequency(inductance, capacitance, unit, last)) +
             Difference("ShowFrequency(" + Hex(last) + ", " + std::to_string(unit) + ")", x87,
                        x87.showFrequency(last, unit), mpfr, mpfr.showFrequency(last, unit));
    }
    default: {
      const std::string turns = ChooseQuantityText(choose);
      const std::string diameter = ChooseQuantityText(choose);
      const std::string length = ChooseQuantityText(choose);
      const int unit = ChooseUnit(choose);
      const Encoding80 last = ChooseEncoding(choose);
      return Difference("CalculateInductance('" + turns + "', '" + diameter + "', '" + length +
                            "', " + std::to_string(unit) + ") on " + Hex(last),
                        x87, x87.calculateInductance(turns, diameter, length, unit, last), mpfr,
                        mpfr.calculateInductance(turns, diameter, length, unit, last)) +
             Difference("ShowInductance(" + Hex(last) + ", " + std::to_string(unit) + ")", x87,
                        x87.showInductance(last, unit), mpfr, mpfr.showInductance(last, unit));
    }
  }
}

}  // namespace tavelin::probe
