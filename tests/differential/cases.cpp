// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/differential/cases.h"

#include <vector>

namespace tavelin::probe {
namespace {

// A value for a coil function: any encoding, or one in the range the
// models give it.
Encoding80 ChooseCoilArgument(const ChoiceSource& choose, CoilFunction function) {
  Encoding80 x = ChooseEncoding(choose);
  if (choose(4) == 0) return x;
  x.signAndExponent &= 0x7FFF;
  int low = -20, high = 20;  // binary exponents
  switch (function) {
    case CoilFunction::Exp:
      x.signAndExponent |= choose(2) ? 0x8000 : 0;
      low = -30;
      high = 13;
      break;
    case CoilFunction::SinCos: low = -30, high = 0; break;
    case CoilFunction::ArcCosh: low = 0, high = 30; break;
    case CoilFunction::BesselProducts:
    case CoilFunction::RoundWireLoss: low = -17, high = 17; break;
    default: break;
  }
  x.signAndExponent = static_cast<std::uint16_t>((x.signAndExponent & 0x8000) |
                                                 (0x3FFF + low + choose(high - low + 1)));
  x.significand |= IntegerBit;
  return x;
}

}  // namespace

std::string RunDesignCase(const ChoiceSource& choose) {
  switch (choose(6)) {
    case 4: {
      const auto function = static_cast<CoilFunction>(choose(CoilFunctionCount));
      const Encoding80 x = ChooseCoilArgument(choose, function);
      return CompareBackends(
          "coil function " + std::to_string(static_cast<int>(function)) + " of " + Hex(x),
          [&](const Backend& backend) { return backend.coilFunction(function, x); });
    }
    case 5: {
      const char* command = ChooseWireCommand(choose);
      const bool mounted = command[0] == 's' || command[0] == 'Q';
      const char* series = mounted ? nullptr : ChooseSeries(choose);
      const Mounting mounting = mounted && choose(2) ? Mounting::Grounded : Mounting::Free;
      const QuestionForm& form = *FindQuestion(command, CoilModel::Rosa);
      std::vector<std::string> knowns;
      std::string work = std::string(command) + " rosa " + std::string(NameOf(mounting)) +
                         " series " + (series ? series : "none");
      for (int i = 0; i < form.knownCount; ++i) {
        knowns.push_back(ChooseDesignText(choose));
        work += " '" + knowns.back() + "'";
      }
      return CompareBackends(work, [&](const Backend& backend) {
        return backend.solve(command, CoilModel::Rosa, mounting, knowns, series);
      });
    }
    case 0: {
      Encoding80 ratio = ChooseEncoding(choose);
      if (choose(2))  // D/l between about 1e-6 and 1e6
        ratio.signAndExponent = static_cast<std::uint16_t>(0x3FFF - 20 + choose(41));
      return CompareBackends("NagaokaCoefficient(" + Hex(ratio) + ")", [&](const Backend& backend) {
        return backend.nagaokaCoefficient(ratio);
      });
    }
    case 1: {
      const Encoding80 value = ChooseEncoding(choose);
      return CompareBackends("ShortestDecimal(" + Hex(value) + ")", [&](const Backend& backend) {
        return backend.shortestDecimal(value);
      });
    }
    default: {
      const char* command = ChooseCommand(choose);
      const CoilModel model = choose(2) == 0 ? CoilModel::Nagaoka : CoilModel::Simple;
      const char* series = ChooseSeries(choose);
      const int count = command[0] == 'f' || command[0] == 'C' || command[0] == 'L' ? 2 : 3;
      std::vector<std::string> knowns;
      std::string work = std::string(command) + (model == CoilModel::Nagaoka ? " nagaoka" : "") + " series " +
                         (series ? series : "none");
      for (int i = 0; i < count; ++i) {
        knowns.push_back(ChooseDesignText(choose));
        work += " '" + knowns.back() + "'";
      }
      return CompareBackends(work, [&](const Backend& backend) {
        return backend.solve(command, model, Mounting::Free, knowns, series);
      });
    }
  }
}

std::string RunOneCase(const ChoiceSource& choose) {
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
      return CompareBackends(
          "operation " + std::to_string(static_cast<int>(operation)) + " on " + Hex(a) + ", " +
              Hex(b),
          [&](const Backend& backend) { return backend.operate(operation, a, b); });
    }
    case 3: {
      const std::string text = ChooseNumberText(choose);
      return CompareBackends("ParseDecimal('" + text + "')",
                             [&](const Backend& backend) { return backend.parseDecimal(text); });
    }
    case 4: {
      const Encoding80 value = ChooseEncoding(choose);
      const int decimals = ChooseDecimals(choose);
      return CompareBackends(
          "FormatFixed(" + Hex(value) + ", " + std::to_string(decimals) + ")",
          [&](const Backend& backend) { return backend.formatFixed(value, decimals); });
    }
    case 5: {
      const Encoding80 value = ChooseEncoding(choose);
      const int k = ChooseScale(choose);
      return CompareBackends("ScalePow10(" + Hex(value) + ", " + std::to_string(k) + ")",
                             [&](const Backend& backend) { return backend.scalePow10(value, k); });
    }
    case 6: {
      const std::string text = ChooseQuantityText(choose);
      return CompareBackends("ReadQuantity('" + text + "')",
                             [&](const Backend& backend) { return backend.readQuantity(text); });
    }
    case 7: {
      const std::string inductance = ChooseQuantityText(choose);
      const std::string capacitance = ChooseQuantityText(choose);
      const int unit = ChooseUnit(choose);
      const Encoding80 last = ChooseEncoding(choose);
      return CompareBackends("CalculateFrequency('" + inductance + "', '" + capacitance + "', " +
                                 std::to_string(unit) + ") on " + Hex(last),
                             [&](const Backend& backend) {
                               return backend.calculateFrequency(inductance, capacitance, unit,
                                                                 last);
                             }) +
             CompareBackends(
                 "ShowFrequency(" + Hex(last) + ", " + std::to_string(unit) + ")",
                 [&](const Backend& backend) { return backend.showFrequency(last, unit); });
    }
    default: {
      const std::string turns = ChooseQuantityText(choose);
      const std::string diameter = ChooseQuantityText(choose);
      const std::string length = ChooseQuantityText(choose);
      const int unit = ChooseUnit(choose);
      const Encoding80 last = ChooseEncoding(choose);
      return CompareBackends("CalculateInductance('" + turns + "', '" + diameter + "', '" + length +
                                 "', " + std::to_string(unit) + ") on " + Hex(last),
                             [&](const Backend& backend) {
                               return backend.calculateInductance(turns, diameter, length, unit,
                                                                  last);
                             }) +
             CompareBackends(
                 "ShowInductance(" + Hex(last) + ", " + std::to_string(unit) + ")",
                 [&](const Backend& backend) { return backend.showInductance(last, unit); });
    }
  }
}

}  // namespace tavelin::probe
