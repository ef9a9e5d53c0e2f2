// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignView.h"

#include <algorithm>

#include "ui/design/DesignForm.h"

namespace tavelin::design {
namespace {

// The axis's quantity alone: "C" of "C / F".
std::string_view NameOf(const ChartAxis& axis) {
  const std::string_view name = axis.name;
  return name.substr(0, name.find(" / "));
}

}  // namespace

std::string FieldLabel(Quantity quantity) {
  const DesignField& field = FieldOf(quantity);
  return std::string(field.caption) + " " + std::string(field.name);
}

std::string StatusText(const DesignResult& result) {
  if (!result.missing.empty()) {
    std::string text = "Es fehlt: ";
    for (std::size_t i = 0; i < result.missing.size(); ++i)
      text += (i ? ", " : "") + FieldLabel(result.missing[i]);
    return text + ".";
  }
  if (!result.rejected.empty()) {
    std::string text;
    for (const Rejected& rejected : result.rejected)
      text += (text.empty() ? "" : " ") + FieldLabel(rejected.quantity) + ": " + rejected.message;
    return text;
  }
  return result.solved ? std::string() : result.failure;
}

const std::vector<ChartPoint>& CursorPoints(const Chart& chart) {
  return chart.standard.empty() ? chart.curves.front().points : chart.standard;
}

std::string CursorText(const Chart& chart, const ChartPoint& point) {
  return std::string(NameOf(chart.horizontal)) + " = " + point.at + ": " +
         std::string(NameOf(chart.vertical)) + " = " + point.gives;
}

std::string ChartCaption(const Chart& chart) {
  return std::string(NameOf(chart.vertical)) + " gegen " + std::string(NameOf(chart.horizontal)) +
         ", doppelt logarithmisch" +
         (chart.curves.size() > 1 ? ", f\u00fcr beide Spulenmodelle" : "") +
         (chart.standard.empty() ? "" : "; die Punkte sind die Normwerte") +
         ". Die Pfeiltasten bewegen den Zeiger.";
}

std::string CalculatorLink(std::string_view inductance, std::string_view capacitance,
                           std::string_view diameter, std::string_view length,
                           std::string_view turns) {
  DesignState state;
  state.texts[static_cast<int>(Quantity::Inductance)] = inductance;
  state.texts[static_cast<int>(Quantity::Capacitance)] = capacitance;
  state.texts[static_cast<int>(Quantity::Diameter)] = diameter;
  state.texts[static_cast<int>(Quantity::Length)] = length;
  state.texts[static_cast<int>(Quantity::Turns)] = turns;
  // The tank's question, followed by the coil's texts as the coil's link
  // holds them.
  state.form = FindQuestion("coil");
  const std::string coil = DesignLink(state);
  state.form = FindQuestion("f");
  return DesignLink(state) + coil.substr(std::min(coil.find('&'), coil.size()));
}

std::string_view QueryOfLink(std::string_view link) {
  if (const std::size_t hash = link.find('#'); hash != std::string_view::npos)
    link = link.substr(0, hash);
  if (const std::size_t question = link.find('?'); question != std::string_view::npos)
    link = link.substr(question + 1);
  return link;
}

}  // namespace tavelin::design
