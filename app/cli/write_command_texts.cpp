// SPDX-License-Identifier: GPL-3.0-or-later
// Writes tavelin-calc's texts that list its commands and their knowns from
// the table of questions into a template, where @NAME@ stands for each:
//   write_command_texts completion TEMPLATE OUTPUT   the bash completion
//   write_command_texts manual TEMPLATE OUTPUT       the manual page
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/design.h"

namespace {

using namespace tavelin;

// Each choice's name, separated: "simple nagaoka rosa".
template <typename Choices>
std::string Names(const Choices& choices, const std::string& separator) {
  std::string names;
  for (const auto& choice : choices)
    names += (names.empty() ? "" : separator) + std::string(choice.name);
  return names;
}

std::string KnownWords(const QuestionForm& form) {
  std::string words;
  for (int i = 0; i < form.knownCount; ++i)
    words += (i ? " " : "") + std::string(SymbolOf(form.knowns[i])) + "=";
  return words;
}

// The knowns each command takes, for the completion's `case $command`,
// under the model named in $model where the command offers models.
std::string CompletionKnowns() {
  std::string arms;
  for (const QuestionForm* offered : OfferedQuestions()) {
    const std::string command(offered->command);
    if (!offered->choosesModel) {
      arms += "        " + command + ") knowns='" + KnownWords(*offered) + "' ;;\n";
      continue;
    }
    arms += "        " + command + ")\n            case $model in\n";
    for (const ModelChoice& choice : ModelChoices()) {
      const QuestionForm* form = FindQuestion(offered->command, choice.model);
      if (form && KnownWords(*form) != KnownWords(*offered))
        arms += "                " + std::string(choice.name) + ") knowns='" + KnownWords(*form) +
                "' ;;\n";
    }
    arms += "                *) knowns='" + KnownWords(*offered) + "' ;;\n            esac\n";
    arms += "            ;;\n";
  }
  return arms;
}

// The units of every result, each once.
std::string Units() {
  std::vector<std::string> units;
  for (const QuestionForm* form : OfferedQuestions())
    for (const DisplayUnit& unit : DisplayUnits(form->unknown)) {
      const std::string text(unit.text);
      if (!text.empty() && std::find(units.begin(), units.end(), text) == units.end())
        units.push_back(text);
    }
  std::string words;
  for (const std::string& unit : units) words += (words.empty() ? "" : " ") + unit;
  return words;
}

// UTF-8 prose as roff: the characters the texts use as roff's escapes, and
// a line never starting with a dot.
std::string Roff(std::string_view text) {
  static const std::map<std::string, std::string> Escapes = {
      {"\u00e4", "\\(:a"}, {"\u00f6", "\\(:o"}, {"\u00fc", "\\(:u"}, {"\u00c4", "\\(:A"},
      {"\u00d6", "\\(:O"}, {"\u00dc", "\\(:U"}, {"\u00df", "\\(ss"}, {"\u03c0", "\\(*p"},
      {"\u03c9", "\\(*w"}, {"\u221a", "\\(sr"}, {"\u00d7", "\\(mu"}, {"\u00b2", "\\(S2"},
      {"\u201e", "\\(Bq"}, {"\u201c", "\\(lq"}, {"\u2026", "\\&..."}};
  std::string roff;
  for (std::size_t i = 0; i < text.size();) {
    bool escaped = false;
    for (const auto& [character, escape] : Escapes) {
      if (text.substr(i, character.size()) != character) continue;
      roff += escape;
      i += character.size();
      escaped = true;
      break;
    }
    if (escaped) continue;
    if (text[i] == '\\') roff += "\\e";
    else roff += text[i];
    ++i;
  }
  return roff;
}

// Roff's lines no longer than 80 bytes where a blank allows.
std::string Wrapped(const std::string& text) {
  std::string lines;
  std::size_t start = 0;
  while (text.size() - start > 80) {
    const std::size_t blank = text.rfind(' ', start + 80);
    if (blank == std::string::npos || blank <= start) break;
    lines += text.substr(start, blank - start) + "\n";
    start = blank + 1;
  }
  return lines + text.substr(start);
}

// The manual's entry of each command: its knowns bold and italic, then
// what it gives.
std::string ManualCommands() {
  std::string entries;
  for (const QuestionForm* form : OfferedQuestions()) {
    entries += ".TP\n.BI \"" + std::string(form->command);
    for (int i = 0; i < form->knownCount; ++i) {
      const bool optional = i >= form->knownCount - form->optionalCount;
      const std::string name(SymbolOf(form->knowns[i]));
      entries += optional ? " \\fR[\\fP" + name + "=\" \"\\&...\\fR]\\fP\""
                          : " " + name + "=\" \"\\&...\"";
      if (i + 1 < form->knownCount) entries += " \"";
    }
    entries += "\n" + Wrapped(Roff(form->manual)) + "\n";
  }
  return entries;
}

std::string Replaced(std::string text, const std::map<std::string, std::string>& values) {
  for (const auto& [name, value] : values) {
    const std::string marker = "@" + name + "@";
    for (std::size_t at; (at = text.find(marker)) != std::string::npos;)
      text.replace(at, marker.size(), value);
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Aufruf: write_command_texts completion|manual VORLAGE AUSGABE\n";
    return 2;
  }
  const std::string kind = argv[1];
  std::ifstream input(argv[2], std::ios::binary);
  std::stringstream text;
  text << input.rdbuf();
  std::map<std::string, std::string> values;
  if (kind == "completion") {
    std::string series;
    for (const Series& one : AllSeries()) series += (series.empty() ? "" : " ") + std::string(one.name);
    values = {{"COMMANDS", [] {
                 std::string commands;
                 for (const QuestionForm* form : OfferedQuestions())
                   commands += (commands.empty() ? "" : " ") + std::string(form->command);
                 return commands;
               }()},
              {"KNOWNS", CompletionKnowns()},
              {"MODELS", Names(ModelChoices(), " ")},
              {"MOUNTINGS", Names(MountingChoices(), " ")},
              {"SERIES", series},
              {"UNITS", Units()}};
  } else if (kind == "manual") {
    values = {{"COMMANDS", ManualCommands()}};
  } else {
    std::cerr << "write_command_texts: unbekannte Art " << kind << "\n";
    return 2;
  }
  std::ofstream output(argv[3], std::ios::binary);
  output << Replaced(text.str(), values);
  return output ? 0 : 1;
}
