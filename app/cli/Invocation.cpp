// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/Invocation.h"

#include <optional>

namespace tavelin::calc {
namespace {

constexpr std::string_view OptionsWithValue[] = {"--model", "--mount", "--series", "--unit",
                                                 "--format"};

bool TakesValue(std::string_view name) {
  for (const std::string_view option : OptionsWithValue)
    if (option == name) return true;
  return false;
}

std::optional<Format> FormatNamed(std::string_view name) {
  if (name == "text") return Format::Text;
  if (name == "tsv") return Format::Tsv;
  if (name == "csv") return Format::Csv;
  if (name == "json") return Format::Json;
  return std::nullopt;
}

}  // namespace

std::variant<Invocation, Request, UsageError> ParseCommandLine(
    const std::vector<std::string>& arguments) {
  Invocation invocation;
  std::vector<std::string_view> operands;
  std::optional<std::string_view> model, mount, series, unit;
  bool formatGiven = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "-h" || argument == "--help") return Request::Help;
    if (argument == "-v" || argument == "--version") return Request::Version;
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    if (name == "--raw") {
      if (equals != std::string_view::npos) return UsageError{"--raw nimmt keinen Wert"};
      invocation.raw = true;
      continue;
    }
    if (!TakesValue(name)) return UsageError{"unbekannte Option " + Quoted(name)};
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      return UsageError{"der Option " + Quoted(name) + " fehlt ihr Wert"};
    }
    if (name == "--model") model = value;
    if (name == "--mount") mount = value;
    if (name == "--series") series = value;
    if (name == "--unit") unit = value;
    if (name == "--format") {
      formatGiven = true;
      const std::optional<Format> format = FormatNamed(value);
      if (!format)
        return UsageError{"unbekanntes Format " + Quoted(value) + " (text, tsv, csv, json)"};
      invocation.format = *format;
    }
  }

  if (operands.empty()) return UsageError{"es fehlt der Befehl"};
  if (model) {
    std::string names;
    bool named = false;
    for (const ModelChoice& choice : ModelChoices()) {
      names += (names.empty() ? "" : ", ") + std::string(choice.name);
      if (choice.name == *model) {
        invocation.model = choice.model;
        named = true;
      }
    }
    if (!named) return UsageError{"unbekanntes Spulenmodell " + Quoted(*model) + " (" + names + ")"};
  }
  invocation.form = FindQuestion(operands.front(), invocation.model);
  if (!invocation.form) return UsageError{"unbekannter Befehl " + Quoted(operands.front())};
  const QuestionForm& form = *invocation.form;
  invocation.model = form.model;  // srf and Q compute with the wound coil's

  if (model && !form.choosesModel)
    return UsageError{"--model gilt nur f\u00fcr " +
                      CommandsThat([](const QuestionForm& row) { return row.choosesModel; })};
  if (mount) {
    if (!form.takesMounting)
      return UsageError{"--mount gilt nur f\u00fcr " +
                        CommandsThat([](const QuestionForm& row) { return row.takesMounting; })};
    if (*mount == NameOf(Mounting::Grounded))
      invocation.mounting = Mounting::Grounded;
    else if (*mount != NameOf(Mounting::Free))
      return UsageError{"unbekannter Aufbau " + Quoted(*mount) + " (free, grounded)"};
  }
  if (series) {
    if (form.standard == StandardKind::None)
      return UsageError{"--series gilt nur f\u00fcr " + CommandsThat([](const QuestionForm& row) {
                          return row.standard != StandardKind::None;
                        })};
    invocation.series = FindSeries(*series);
    if (!invocation.series)
      return UsageError{"unbekannte Reihe " + Quoted(*series) + " (E3 E6 E12 E24 E48 E96 E192)"};
  }
  if (unit) {
    if (UnitTexts(form.unknown).empty())
      return UsageError{std::string(SymbolOf(form.unknown)) + " hat keine Einheit"};
    invocation.unit = FindDisplayUnit(form.unknown, *unit);
    if (!invocation.unit)
      return UsageError{"unbekannte Einheit " + Quoted(*unit) + " f\u00fcr " +
                        std::string(SymbolOf(form.unknown)) + " (" + UnitTexts(form.unknown) + ")"};
  }
  if (invocation.raw && (unit || formatGiven))
    return UsageError{
        std::string("--raw schreibt die Grundeinheit des Fensters und passt nicht zu ") +
        (unit ? "--unit" : "--format")};

  const std::vector<std::string_view> knowns(operands.begin() + 1, operands.end());
  for (const std::string_view known : knowns) {
    if (known != "-") continue;
    if (knowns.size() > 1)
      return UsageError{"- steht allein: die Werte kommen dann je Zeile aus der Standardeingabe"};
    invocation.batch = true;
    return invocation;
  }
  if (const std::optional<RowError> error = KnownsOf(form, knowns, invocation.knowns))
    return UsageError{error->message};
  if (const std::optional<RowError> error = CheckRanges(invocation.knowns))
    return UsageError{error->message};
  return invocation;
}

}  // namespace tavelin::calc
