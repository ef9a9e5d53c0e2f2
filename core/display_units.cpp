// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display_units.h"

#include "core/ascii.h"
#include "core/calculators.h"
#include "core/decimal.h"
#include "core/shortest_decimal.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

using fpu::Checked;
using Q = Quantity;

// clang-format off
constexpr DisplayUnit FrequencyDisplay[] = {
    {FrequencyUnits[1].text, FrequencyUnits[1].factor, true},
    {FrequencyUnits[2].text, FrequencyUnits[2].factor, true},
    {FrequencyUnits[3].text, FrequencyUnits[3].factor, true},
    {FrequencyUnits[4].text, FrequencyUnits[4].factor, true},
    {"mHz", 1'000, false}, {"uHz", 1'000'000, false}};
constexpr DisplayUnit InductanceDisplay[] = {
    {InductanceUnits[5].text, InductanceUnits[5].factor, false},
    {InductanceUnits[4].text, InductanceUnits[4].factor, false},
    {InductanceUnits[3].text, InductanceUnits[3].factor, false},
    {InductanceUnits[2].text, InductanceUnits[2].factor, false},
    {InductanceUnits[1].text, InductanceUnits[1].factor, false},
    {"fH", 1'000'000'000'000'000, false}};
constexpr DisplayUnit CapacitanceDisplay[] = {
    {"F", 1, false}, {"mF", 1'000, false}, {"uF", 1'000'000, false},
    {"nF", 1'000'000'000, false}, {"pF", 1'000'000'000'000, false},
    {"fF", 1'000'000'000'000'000, false}, {"aF", 1'000'000'000'000'000'000, false}};
constexpr DisplayUnit SelfCapacitanceDisplay[] = {
    {"pF", 1'000'000'000'000, false}, {"fF", 1'000'000'000'000'000, false},
    {"aF", 1'000'000'000'000'000'000, false}};
constexpr DisplayUnit LengthDisplay[] = {
    {"m", 1, false}, {"mm", 1'000, false}, {"um", 1'000'000, false}};
constexpr DisplayUnit NumberDisplay[] = {{"", 1, false}};
constexpr DisplayUnit TurnsDisplay[] = {{"Wnd", 1, false}};
constexpr DisplayUnit OhmDisplay[] = {
    {"MOhm", 1'000'000, true}, {"kOhm", 1'000, true}, {"Ohm", 1, true}, {"mOhm", 1'000, false},
    {"uOhm", 1'000'000, false}};
// clang-format on

}  // namespace

std::span<const DisplayUnit> DisplayUnits(Quantity quantity) {
  switch (quantity) {
    case Q::Frequency:
    case Q::SelfResonance: return FrequencyDisplay;
    case Q::Inductance:
    case Q::EffectiveInductance: return InductanceDisplay;
    case Q::Capacitance: return CapacitanceDisplay;
    case Q::SelfCapacitance: return SelfCapacitanceDisplay;
    case Q::Diameter:
    case Q::Length:
    case Q::WireDiameter:
    case Q::OuterDiameter:
    case Q::InnerDiameter:
    case Q::Height: return LengthDisplay;
    case Q::Turns: return TurnsDisplay;
    case Q::Permittivity:
    case Q::Quality: return NumberDisplay;
    case Q::Impedance:
    case Q::Reactance:
    case Q::DcResistance:
    case Q::AcResistance: break;
  }
  return OhmDisplay;
}

const DisplayUnit* FindDisplayUnit(Quantity quantity, std::string_view name) {
  // µ (the micro sign or Greek mu) as u.
  std::string withU;
  if (name.starts_with("\xC2\xB5") || name.starts_with("\xCE\xBC")) {
    withU = "u" + std::string(name.substr(2));
    name = withU;
  }
  const std::span<const DisplayUnit> units = DisplayUnits(quantity);
  for (const DisplayUnit& unit : units)
    if (unit.text == name) return &unit;
  if (quantity == Q::Frequency) {
    for (std::size_t i = 1; i < FrequencyUnits.size(); ++i)
      if (FrequencyUnits[i].entry == name) return &units[i - 1];
  }
  // Either case, but milli stays milli and mega mega.
  const auto milliOrMega = [](char c) { return c == 'm' || c == 'M'; };
  for (const DisplayUnit& unit : units) {
    if (!EqualIgnoringAsciiCase(unit.text, name)) continue;
    if (milliOrMega(name[0]) && name[0] != unit.text[0]) continue;
    return &unit;
  }
  return nullptr;
}

std::string UnitTexts(Quantity quantity) {
  std::string texts;
  for (const DisplayUnit& unit : DisplayUnits(quantity)) {
    if (!texts.empty()) texts += ' ';
    texts += unit.text;
  }
  return texts;
}

std::string Rescaled(Quantity quantity, Extended value, const DisplayUnit* unit) {
  fpu::Scope scope;
  fpu::Begin(value);
  const std::span<const DisplayUnit> units = DisplayUnits(quantity);
  const auto rescale = [&](const DisplayUnit& in) {
    return in.divides ? value / in.factor : value * in.factor;
  };
  const bool chosen = !unit;
  if (chosen) {
    // Largest first, so no unit tried before the one chosen can overflow.
    unit = &units.back();
    const bool isNaN = value != value;
    const Extended magnitude = isNaN || value >= 0 ? value : -value;
    const Extended half = FromEncoding({0x3FFE, 0x8000000000000000});
    for (const DisplayUnit& candidate : units) {
      if (isNaN) break;
      // A quotient below 1/2 cannot round up to 1: skipped without dividing.
      if (candidate.divides && magnitude < candidate.factor * half) continue;
      if (const Extended rescaled = rescale(candidate); rescaled >= 1 || rescaled <= -1) {
        unit = &candidate;
        break;
      }
    }
  }
  const Extended rescaled = Checked(rescale(*unit));
  // Below 1 in the smallest unit: 3 decimals would lose the digits.
  if (chosen && unit == &units.back() && rescaled != 0 && rescaled < 1 && rescaled > -1) {
    std::string text = SignificantDecimal(rescaled, 4);
    if (!unit->text.empty()) text.append(" ").append(unit->text);
    return text;
  }
  std::string text = FormatFixed(rescaled, 3);
  // Rounded up to a thousand: the next larger unit shows it as 1.000.
  const std::string_view shown = text;
  if (chosen && unit != units.data() && (shown == "1000.000" || shown == "-1000.000")) {
    --unit;
    text = FormatFixed(Checked(rescale(*unit)), 3);
  }
  if (!unit->text.empty()) text.append(" ").append(unit->text);
  return text;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
