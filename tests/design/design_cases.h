// SPDX-License-Identifier: GPL-3.0-or-later
// The design cases every Entwurf front end is checked with, and tavelin-calc
// run on a case's link to say what each text must read.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/Calculator.h"
#include "ui/design/DesignForm.h"
#include "ui/design/DesignResult.h"

namespace tavelin::design {

// Solved designs of every question, model and series, as the page's links.
inline constexpr const char* DesignCases[] = {
    "q=f&L=4,7u&C=2,2n",
    "q=C&f=7,1M&L=10u&series=E12&unit=pF",
    "q=L&f=1M&C=100p&series=E24",
    "q=L&f=10G&C=1p&series=E3",
    "q=coil&D=10m&l=12m&N=5&model=nagaoka",
    "q=N&D=10m&l=12m&L=1u&series=E12",
    "q=N&D=10m&l=12m&L=1n&series=E12",  // below one turn: no neighbour below
    "q=l&D=10m&N=10&L=1u&model=nagaoka&series=E6",
    "q=coil&D=20m&l=20m&N=10&d=1,8m&model=rosa",
    "q=N&D=20m&l=20m&L=1,269u&d=1,8m&model=rosa&series=E12",
    "q=l&D=20m&N=10&L=1,269u&d=1,8m&model=rosa&series=E24",
    "q=l&D=20m&N=10&L=1u&d=1,8m&model=rosa",  // the helix's
    "q=srf&D=20m&l=20m&N=10&d=1,8m&unit=MHz",
    "q=srf&D=20m&l=20m&N=10&d=1,8m&mount=grounded",
    "q=Q&D=20m&l=20m&N=10&d=1,8m&f=10M&er=2,25",
    "q=toroid&Da=20m&Di=10m&h=5m&N=20",
    "q=toroid-N&Da=20m&Di=10m&h=5m&L=277n&series=E12",
};

struct Program {
  std::string output, errors;
};

// tavelin-calc with the link's command and options, and `extra` options.
inline Program Calc(const std::string& link, std::vector<std::string> extra = {}) {
  std::vector<std::string> arguments;
  std::istringstream pairs(link);
  for (std::string pair; std::getline(pairs, pair, '&');) {
    const std::string name = pair.substr(0, pair.find('=')), value = pair.substr(pair.find('=') + 1);
    if (name == "q")
      arguments.insert(arguments.begin(), value);
    else if (name == "unit" && !extra.empty())
      continue;  // --raw and --format take no unit
    else if (name == "model" || name == "mount" || name == "series" || name == "unit")
      arguments.push_back("--" + pair);
    else
      arguments.push_back(pair);
  }
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  calc::CalculatorRun run = calc::RunCalculator(arguments);
  return {std::move(run.output), std::move(run.errors)};
}

// "50.249 pF  below=47p (7.341 MHz)  above=56p (6.725 MHz)\n" taken apart.
inline std::vector<std::string> Fields(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find("  ", start);
    fields.push_back(line.substr(start, end - start));
    if (end == std::string::npos) return fields;
    start = end + 2;
  }
}

// What the text output says of a neighbour: "47p (7.341 MHz)" or "keiner".
inline std::string Written(const std::optional<Neighbour>& side) {
  if (!side) return "keiner";
  return side->gives.empty() ? side->text : side->text + " (" + side->gives + ")";
}

// What the form says for a word of the text output: "model=rosa" ->
// "Rosa (Steigung bis D/10)", "mount=free" -> "frei (beide Enden offen)".
inline std::string CaptionOfWord(std::string_view word) {
  for (const WireModel model : {WireModel::Rosa, WireModel::Helix})
    if (word == "model=" + std::string(NameOf(model))) return std::string(WireModelCaption(model));
  for (const MountingChoice& choice : MountingChoices())
    if (word == "mount=" + std::string(choice.name)) return std::string(choice.caption);
  return "(kein Wort: " + std::string(word) + ")";
}

// The words of a text row after its values and neighbours: "model=rosa".
inline std::vector<std::string> Words(const std::vector<std::string>& fields) {
  std::vector<std::string> words;
  for (const std::string& field : fields)
    if (field.starts_with("model=") || field.starts_with("mount=")) words.push_back(field);
  return words;
}

// The lossless text of the unknown in tavelin-calc's JSON.
inline std::string JsonMember(const std::string& json, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  const std::size_t start = json.find(key) + key.size();
  return json.substr(start, json.find('"', start) - start);
}

}  // namespace tavelin::design
