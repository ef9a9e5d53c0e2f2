// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignLink.h"

#include <algorithm>

#include "ui/design/DesignForm.h"

namespace tavelin::design {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A query component as a form encodes it: "+" for a blank, "%XX" for a
// byte. A "%" without two hex digits stands for itself.
std::string Decoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// Letters, digits and the marks a value or range uses stay as they are.
std::string Encoded(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == ',' || c == '@';
    if (plain) {
      encoded += c;
    } else {
      encoded.append(1, '%').append(1, Hex[byte >> 4]).append(1, Hex[byte & 0xF]);
    }
  }
  return encoded;
}

const DesignField* FieldNamed(std::string_view name) {
  for (const DesignField& field : DesignFields())
    if (field.name == name) return &field;
  return nullptr;
}

std::string Parameter(std::string_view name, std::string_view value) {
  return "\u00bb" + std::string(name) + "=" + std::string(value) + "\u00ab";
}

}  // namespace

const QuestionForm& FormOf(const DesignState& state) {
  if (!UsesModel(*state.form)) return *state.form;
  return *FindQuestion(state.form->command, state.model);
}

LinkReading ReadDesignLink(std::string_view query) {
  LinkReading reading;
  DesignState& state = reading.state;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::string unit;
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    const std::string name = Decoded(pair.substr(0, equals));
    const std::string value = equals == std::string_view::npos ? "" : Decoded(pair.substr(equals + 1));
    const auto ignore = [&](std::string_view why) {
      reading.notes.push_back(Parameter(name, value) + " " + std::string(why));
    };
    if (name == "q") {
      if (const QuestionForm* form = FindQuestion(value))
        state.form = form;
      else
        ignore("ist keine Frage und bleibt unbeachtet");
    } else if (name == "model") {
      const auto choices = ModelChoices();
      const auto chosen = std::find_if(choices.begin(), choices.end(),
                                       [&](const ModelChoice& choice) { return choice.name == value; });
      if (chosen != choices.end())
        state.model = chosen->model;
      else
        ignore("ist kein Spulenmodell und bleibt unbeachtet");
    } else if (name == "mount") {
      const auto choices = MountingChoices();
      const auto chosen = std::find_if(choices.begin(), choices.end(), [&](const MountingChoice& choice) {
        return choice.name == value;
      });
      if (chosen != choices.end())
        state.mounting = chosen->mounting;
      else
        ignore("ist kein Aufbau und bleibt unbeachtet");
    } else if (name == "series") {
      state.series = FindSeries(value);
      if (state.series == nullptr && !value.empty()) ignore("ist keine Normreihe und bleibt unbeachtet");
    } else if (name == "unit") {
      unit = value;
    } else if (const DesignField* field = FieldNamed(name)) {
      state.texts[static_cast<int>(field->quantity)] = value;
    } else {
      ignore("ist unbekannt und bleibt unbeachtet");
    }
  }
  // The unit belongs to the question's unknown, which may come after it.
  if (!unit.empty()) {
    if (const DisplayUnit* found = FindDisplayUnit(state.form->unknown, unit))
      state.unit = found->text;
    else
      reading.notes.push_back(Parameter("unit", unit) +
                              " ist keine Einheit des Gesuchten und bleibt unbeachtet");
  }
  return reading;
}

std::string DesignLink(const DesignState& state) {
  const QuestionForm& form = FormOf(state);
  std::string link = "q=" + Encoded(form.command);
  for (int i = 0; i < form.knownCount; ++i) {
    const std::string& text = state.Text(form.knowns[i]);
    if (!text.empty()) link += "&" + std::string(FieldOf(form.knowns[i]).name) + "=" + Encoded(text);
  }
  if (UsesModel(form) && state.model != CoilModel::Simple) {
    for (const ModelChoice& choice : ModelChoices())
      if (choice.model == state.model) link += "&model=" + std::string(choice.name);
  }
  if (UsesMounting(form) && state.mounting != Mounting::Free)
    link += "&mount=" + std::string(ChoiceOf(state.mounting).name);
  if (state.series && TakesSeries(form)) link += "&series=" + std::string(state.series->name);
  if (!state.unit.empty()) link += "&unit=" + Encoded(state.unit);
  return link;
}

}  // namespace tavelin::design
