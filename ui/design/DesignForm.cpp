// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignForm.h"

#include <array>
#include <vector>

namespace tavelin::design {
namespace {

DesignField FieldFor(Quantity quantity) {
  const QuantityInfo& info = InfoOf(quantity);
  return {quantity, info.symbol, info.caption, info.unit};
}

// Whether any question takes the quantity as a known.
bool IsKnown(Quantity quantity) {
  for (const QuestionForm& form : AllQuestions())
    for (int i = 0; i < form.knownCount; ++i)
      if (form.knowns[i] == quantity) return true;
  return false;
}

}  // namespace

std::span<const DesignField> DesignFields() {
  static const std::vector<DesignField> fields = [] {
    std::vector<DesignField> known;
    for (int i = 0; i < QuantityCount; ++i)
      if (IsKnown(static_cast<Quantity>(i))) known.push_back(FieldFor(static_cast<Quantity>(i)));
    return known;
  }();
  return fields;
}

const DesignField& FieldOf(Quantity quantity) {
  static const std::array<DesignField, QuantityCount> all = [] {
    std::array<DesignField, QuantityCount> fields{};
    for (int i = 0; i < QuantityCount; ++i) fields[i] = FieldFor(static_cast<Quantity>(i));
    return fields;
  }();
  return all[static_cast<int>(quantity)];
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
