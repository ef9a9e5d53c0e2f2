// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignForm.h"

#include <array>

namespace tavelin::design {
namespace {

using Q = Quantity;

constexpr std::array<DesignField, 8> Fields = {{
    {Q::Frequency, "f", "Frequenz", "Hz"},
    {Q::Inductance, "L", "Induktivit\u00e4t", "H"},
    {Q::Capacitance, "C", "Kapazit\u00e4t", "F"},
    {Q::Diameter, "D", "Durchmesser", "m"},
    {Q::Length, "l", "Wickell\u00e4nge", "m"},
    {Q::Turns, "N", "Windungen", "Wnd"},
    {Q::WireDiameter, "d", "Drahtdurchmesser", "m"},
    {Q::Permittivity, "er", "Permittivit\u00e4t des K\u00f6rpers", ""},
}};

constexpr std::array<ModelChoice, 3> Models = {{
    {CoilModel::Simple, "simple", "lange Spule"},
    {CoilModel::Nagaoka, "nagaoka", "Nagaoka"},
    {CoilModel::Rosa, "rosa", "Rosa (runder Draht)"},
}};

constexpr std::array<MountingChoice, 2> Mountings = {{
    {Mounting::Free, "free", "frei (beide Enden offen)"},
    {Mounting::Grounded, "grounded", "einseitig geerdet"},
}};

// The six questions of the window's formulas, then the wound coil's own.
constexpr std::array<const QuestionForm*, 8> AllQuestions = {
    &Questions[0], &Questions[1], &Questions[2], &Questions[3],
    &Questions[4], &Questions[5], &WireQuestions[3], &WireQuestions[4]};

}  // namespace

std::span<const DesignField> DesignFields() { return Fields; }

std::span<const QuestionForm* const> DesignQuestions() { return AllQuestions; }

const DesignField& FieldOf(Quantity quantity) {
  for (const DesignField& field : Fields)
    if (field.quantity == quantity) return field;
  return Fields[0];  // Z0 and X have no field; nothing asks for one
}

std::string_view ReportCaption(Quantity quantity) {
  switch (quantity) {
    case Q::Inductance: return "Induktivit\u00e4t L";
    case Q::EffectiveInductance: return "wirksame Induktivit\u00e4t Leff";
    case Q::Reactance: return "Blindwiderstand X";
    case Q::DcResistance: return "Gleichstromwiderstand Rdc";
    case Q::AcResistance: return "Wechselstromwiderstand Rac";
    case Q::SelfCapacitance: return "Eigenkapazit\u00e4t Cs";
    case Q::SelfResonance: return "Eigenresonanz fsrf";
    default: break;
  }
  return SymbolOf(quantity);
}

std::string_view QuestionCaption(const QuestionForm& form) {
  switch (form.question) {
    case Question::Frequency: return "Resonanzfrequenz f";
    case Question::Capacitance: return "Kapazit\u00e4t C";
    case Question::Inductance: return "Induktivit\u00e4t L des Kreises";
    case Question::CoilInductance: return "Induktivit\u00e4t L der Spule";
    case Question::Turns: return "Windungen N";
    case Question::Length: return "Wickell\u00e4nge l";
    case Question::SelfResonance: return "Eigenresonanz fsrf";
    case Question::Quality: return "G\u00fcte Q";
  }
  return form.command;
}

std::span<const ModelChoice> ModelChoices() { return Models; }

bool UsesModel(const QuestionForm& form) { return TakesCoilModel(form); }

std::span<const MountingChoice> MountingChoices() { return Mountings; }

const MountingChoice& ChoiceOf(Mounting mounting) {
  return Mountings[mounting == Mounting::Free ? 0 : 1];
}

bool UsesMounting(const QuestionForm& form) { return TakesMounting(form); }

std::string_view WireModelCaption(WireModel model) {
  return model == WireModel::Rosa ? "Rosa (Steigung bis D/10)" : "Helix (Steigung \u00fcber D/10)";
}

bool TakesSeries(const QuestionForm& form) {
  return form.question != Question::Frequency && form.question != Question::SelfResonance &&
         form.question != Question::Quality;
}

std::optional<std::string_view> SeriesTolerance(const Series& series) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Tolerances = {{
      {"E6", "20"}, {"E12", "10"}, {"E24", "5"}, {"E48", "2"}, {"E96", "1"}, {"E192", "0.5"},
  }};
  for (const auto& [name, tolerance] : Tolerances)
    if (series.name == name) return tolerance;
  return std::nullopt;
}

}  // namespace tavelin::design
