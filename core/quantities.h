// SPDX-License-Identifier: GPL-3.0-or-later
// Every quantity a question's row can hold, with what every front end
// shows of it: its symbol (the name in tavelin-calc's rows and in links),
// its caption, its base unit, and whether it is read as the window reads
// the coil's diameter and length, divided by 1000.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavelin {

// In base units: Hz, H, F, m, m, turns, Ω, Ω; then for a coil wound from
// wire: the wire's diameter d in m, the former's relative permittivity er,
// the self-capacitance Cs in F, the self-resonance fsrf in Hz, the
// effective inductance Leff in H, the resistances Rdc and Rac in Ω and the
// quality factor Q; then for a toroid its outer and inner diameters Da and
// Di and its height h, in m.
enum class Quantity {
  Frequency,
  Inductance,
  Capacitance,
  Diameter,
  Length,
  Turns,
  Impedance,
  Reactance,
  WireDiameter,
  Permittivity,
  SelfCapacitance,
  SelfResonance,
  EffectiveInductance,
  DcResistance,
  AcResistance,
  Quality,
  OuterDiameter,
  InnerDiameter,
  Height
};
inline constexpr int QuantityCount = 19;

struct QuantityInfo {
  std::string_view symbol;   // "f"
  std::string_view caption;  // "Frequenz"
  std::string_view unit;     // "Hz"; empty for a number
  bool readInMillimetres;    // D and l, which the window divides by 1000
};

// By Quantity.
inline constexpr std::array<QuantityInfo, QuantityCount> QuantityInfos = {{
    {"f", "Frequenz", "Hz", false},
    {"L", "Induktivit\u00e4t", "H", false},
    {"C", "Kapazit\u00e4t", "F", false},
    {"D", "Durchmesser", "m", true},
    {"l", "Wickell\u00e4nge", "m", true},
    {"N", "Windungen", "Wnd", false},
    {"Z0", "Kennwiderstand", "Ohm", false},
    {"X", "Blindwiderstand", "Ohm", false},
    {"d", "Drahtdurchmesser", "m", false},
    {"er", "Permittivit\u00e4t des K\u00f6rpers", "", false},
    {"Cs", "Eigenkapazit\u00e4t", "F", false},
    {"fsrf", "Eigenresonanz", "Hz", false},
    {"Leff", "wirksame Induktivit\u00e4t", "H", false},
    {"Rdc", "Gleichstromwiderstand", "Ohm", false},
    {"Rac", "Wechselstromwiderstand", "Ohm", false},
    {"Q", "G\u00fcte", "", false},
    {"Da", "Au\u00dfendurchmesser", "m", false},
    {"Di", "Innendurchmesser", "m", false},
    {"h", "H\u00f6he", "m", false},
}};

inline constexpr const QuantityInfo& InfoOf(Quantity quantity) {
  return QuantityInfos[static_cast<int>(quantity)];
}

inline constexpr std::string_view SymbolOf(Quantity quantity) { return InfoOf(quantity).symbol; }

// The caption with the symbol, as a field or a report is labelled:
//   Frequency -> "Frequenz f";  EffectiveInductance -> "wirksame Induktivität Leff"
inline std::string LabelOf(Quantity quantity) {
  const QuantityInfo& info = InfoOf(quantity);
  return std::string(info.caption) + " " + std::string(info.symbol);
}

}  // namespace tavelin
