// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/Invocation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/ascii.h"
#include "core/field_text.h"
#include "core/quantity.h"

namespace tavelin::calc {
namespace {

constexpr std::string_view LongOptions[] = {"--help",  "--version", "--raw",  "--model",
                                            "--mount", "--series",  "--unit", "--format"};

bool TakesValue(std::string_view name) {
  return name != "--help" && name != "--version" && name != "--raw";
}

// The long option that `typed` names, in full or by a prefix that names
// only it, or why none.
std::variant<std::string_view, UsageError> LongOption(std::string_view typed) {
  std::vector<std::string_view> named;
  for (const std::string_view option : LongOptions) {
    if (option == typed) return option;
    if (option.starts_with(typed)) named.push_back(option);
  }
  if (named.size() == 1) return named.front();
  if (named.empty()) return UsageError{"unbekannte Option " + Quoted(typed)};
  std::string list;
  for (const std::string_view option : named)
    list += (list.empty() ? "" : ", ") + std::string(option);
  return UsageError{"mehrdeutige Option " + Quoted(typed) + " (" + list + ")"};
}

std::optional<Format> FormatNamed(std::string_view name) {
  for (const auto& [text, format] : {std::pair{"text", Format::Text},
                                     {"tsv", Format::Tsv},
                                     {"csv", Format::Csv},
                                     {"json", Format::Json}})
    if (EqualIgnoringAsciiCase(name, text)) return format;
  return std::nullopt;
}

// Whether an operand reads as a known's value (a zero too), with any
// known's unit, rather than naming a file.
bool IsValue(std::string_view operand) {
  if (operand.find('=') != std::string_view::npos || operand.find("..") != std::string_view::npos)
    return true;
  fpu::Scope scope;
  for (const Quantity quantity :
       {Quantity::Frequency, Quantity::Inductance, Quantity::Capacitance, Quantity::Length}) {
    try {
      const QuantityRead read = ReadQuantityValue(FieldText(operand, quantity));
      if (read.value != 0 || read.position == 0) return true;
    } catch (const FloatingPointFailure&) {
      return true;  // a value too large, which its row reports
    }
  }
  return false;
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
    if (argument[1] != '-') {
      // Short options, one or several together: -h, -v, -hv.
      for (const char letter : argument.substr(1)) {
        if (letter == 'h') return Request::Help;
        if (letter == 'v') return Request::Version;
        return UsageError{"unbekannte Option " + Quoted(std::string("-") + letter)};
      }
    }
    const std::size_t equals = argument.find('=');
    const auto option = LongOption(argument.substr(0, equals));
    if (const auto* error = std::get_if<UsageError>(&option)) return *error;
    const std::string_view name = std::get<std::string_view>(option);
    if (!TakesValue(name) && equals != std::string_view::npos)
      return UsageError{std::string(name) + " nimmt keinen Wert"};
    if (name == "--help") return Request::Help;
    if (name == "--version") return Request::Version;
    if (name == "--raw") {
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
      if (EqualIgnoringAsciiCase(choice.name, *model)) {
        invocation.model = choice.model;
        named = true;
      }
    }
    if (!named)
      return UsageError{"unbekanntes Spulenmodell " + Quoted(*model) + " (" + names + ")"};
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
    if (EqualIgnoringAsciiCase(*mount, NameOf(Mounting::Grounded)))
      invocation.mounting = Mounting::Grounded;
    else if (!EqualIgnoringAsciiCase(*mount, NameOf(Mounting::Free)))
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
    if (!invocation.unit) {
      std::string message = "unbekannte Einheit " + Quoted(*unit) + " f\u00fcr " +
                            std::string(SymbolOf(form.unknown)) + " (" + UnitTexts(form.unknown) +
                            ")";
      // A report's unit: reports choose their own.
      for (int i = 0; i < form.reportCount; ++i)
        if (FindDisplayUnit(form.reports[i], *unit)) {
          message.append("; ").append(SymbolOf(form.reports[i])) +=
              " steht stets in der Einheit, die zu seinem Wert passt";
          break;
        }
      return UsageError{message};
    }
  }
  if (invocation.raw && (unit || formatGiven))
    return UsageError{
        std::string("--raw schreibt die Grundeinheit des Fensters und passt nicht zu ") +
        (unit ? "--unit" : "--format")};

  const std::vector<std::string_view> knowns(operands.begin() + 1, operands.end());
  // Inputs where no operand is a value: "-" and files. A text that is no
  // value among values is a known its row rejects.
  const bool inputs =
      !knowns.empty() && std::none_of(knowns.begin(), knowns.end(), [](std::string_view known) {
        return known != "-" && IsValue(known);
      });
  if (inputs) {
    invocation.batch = true;
    invocation.inputs.assign(knowns.begin(), knowns.end());
    return invocation;
  }
  if (std::find(knowns.begin(), knowns.end(), "-") != knowns.end())
    return UsageError{"- steht allein: die Werte kommen dann je Zeile aus der Standardeingabe"};
  if (const std::optional<RowError> error = KnownsOf(form, knowns, invocation.knowns))
    return UsageError{error->message};
  if (const std::optional<RowError> error = CheckRanges(invocation.knowns))
    return UsageError{error->message};
  return invocation;
}

}  // namespace tavelin::calc
