// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/EntwurfMarkup.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "ui/design/DesignForm.h"
#include "ui/web/PageMarkup.h"

namespace tavelin::web {
namespace {

using design::DesignField;

// The names of a question's knowns, in its order: "D l N d".
std::string KnownNames(const QuestionForm& form) {
  std::string names;
  for (int i = 0; i < form.knownCount; ++i)
    names += (i ? " " : "") + Escaped(design::FieldOf(form.knowns[i]).name);
  return names;
}

// Each question with its knowns (and those under Rosa's model, which adds
// the wire), its unknown, and whether it takes a coil model or is the tank.
std::string Questions() {
  std::string html =
      "<fieldset id=\"questions\" class=\"choices\">\n<legend>Gesucht</legend>\n";
  for (const QuestionForm* form : design::DesignQuestions()) {
    const std::string command = Escaped(form->command);
    html += "<label class=\"choice\"><input type=\"radio\" name=\"q\" value=\"" + command + "\"" +
            (form == design::DesignQuestions()[0] ? " checked" : "") + " data-knowns=\"" +
            KnownNames(*form) + "\"";
    if (design::UsesModel(*form))
      html += " data-knowns-rosa=\"" + KnownNames(*FindQuestion(form->command, CoilModel::Rosa)) +
              "\"";
    html += " data-unknown=\"" + Escaped(SymbolOf(form->unknown)) + "\" data-model=\"" +
            (design::UsesModel(*form) ? "yes" : "no") + "\" data-tank=\"" +
            (form->tank ? "yes" : "no") + "\" data-mount=\"" +
            (design::UsesMounting(*form) ? "yes" : "no") + "\" data-series=\"" +
            (design::TakesSeries(*form) ? "yes" : "no") + "\"> " +
            Escaped(design::QuestionCaption(*form)) +
            "</label>\n";
  }
  return html + "</fieldset>\n";
}

// A field per quantity; the page shows those the question takes.
std::string Knowns() {
  std::string html = "<fieldset id=\"knowns\">\n<legend>Bekannt</legend>\n";
  for (const DesignField& field : design::DesignFields()) {
    const std::string name = Escaped(field.name);
    html += "<div class=\"known\" data-known=\"" + name + "\">\n<label for=\"known-" + name +
            "\">" + Escaped(field.caption) + " " + name + "</label>\n<span class=\"entry\">" +
            "<input id=\"known-" + name + "\" name=\"" + name +
            "\" type=\"text\" inputmode=\"decimal\" enterkeyhint=\"done\" autocomplete=\"off\" "
            "autocapitalize=\"off\" spellcheck=\"false\"" +
            (field.quantity == Quantity::Permittivity ? " placeholder=\"1\"" : "") +
            " aria-describedby=\"unit-" +
            name + " rejection-" + name + "\"><span class=\"unit\" id=\"unit-" + name + "\">" +
            Escaped(field.unit) + "</span></span>\n<span class=\"rejection\" id=\"rejection-" + name +
            "\"></span>\n</div>\n";
  }
  // The prefix letters, for keyboards without them at hand.
  html += "<div class=\"prefix-keys\" role=\"group\" aria-label=\"Vors\u00e4tze\">";
  for (const std::string_view letter : {"p", "n", "u", "m", "k", "M", "G"})
    html += "<button type=\"button\" data-prefix=\"" + std::string(letter) + "\">" +
            std::string(letter) + "</button>";
  return html + "</div>\n</fieldset>\n";
}

std::string Choices() {
  std::string html =
      "<fieldset id=\"model\" class=\"choices\">\n<legend>Spulenmodell</legend>\n";
  for (const ModelChoice& choice : ModelChoices())
    html += "<label class=\"choice\"><input type=\"radio\" name=\"model\" value=\"" +
            Escaped(choice.name) + "\"" + (choice.model == CoilModel::Simple ? " checked" : "") +
            "> " + Escaped(choice.caption) + "</label>\n";
  html += "</fieldset>\n<fieldset id=\"mount\" class=\"choices\">\n<legend>Aufbau</legend>\n";
  for (const MountingChoice& choice : MountingChoices())
    html += "<label class=\"choice\"><input type=\"radio\" name=\"mount\" value=\"" +
            Escaped(choice.name) + "\"" + (choice.mounting == Mounting::Free ? " checked" : "") +
            "> " + Escaped(choice.caption) + "</label>\n";
  html += "</fieldset>\n<div class=\"option\"><label for=\"series\">Normreihe</label>"
          "<select id=\"series\" name=\"series\"><option value=\"\">keine</option>";
  for (const Series& series : AllSeries())
    html += "<option>" + Escaped(series.name) + "</option>";
  html += "</select></div>\n<div class=\"option\"><label for=\"unit\">Einheit</label>"
          "<select id=\"unit\" name=\"unit\"></select></div>\n";
  // The units of each quantity a question solves for, which the page puts
  // into the unit's list for the question chosen.
  std::vector<Quantity> unknowns;
  for (const QuestionForm* form : design::DesignQuestions()) {
    if (std::find(unknowns.begin(), unknowns.end(), form->unknown) != unknowns.end()) continue;
    unknowns.push_back(form->unknown);
    html += "<template id=\"units-" + Escaped(SymbolOf(form->unknown)) +
            "\"><option value=\"\">automatisch</option>";
    for (const DisplayUnit& unit : DisplayUnits(form->unknown))
      if (!unit.text.empty()) html += "<option>" + Escaped(unit.text) + "</option>";
    html += "</template>\n";
  }
  return html;
}

// A value the page fills in, with a button that copies it.
std::string Copyable(std::string_view id, std::string_view term) {
  const std::string name(id);
  return "<dt>" + std::string(term) + "</dt><dd><output id=\"" + name + "\"></output>" +
         "<button type=\"button\" class=\"copy\" data-copy=\"" + name +
         "\" aria-label=\"" + std::string(term) + " kopieren\">Kopieren</button></dd>\n";
}

// A neighbour's cells, each naming its column for the narrow layout, where
// the rows stand as blocks.
std::string NeighbourCells() {
  std::string html;
  for (const std::string_view column : {"Wert", "ergibt", "Abweichung", "Toleranz"})
    html += "<td data-label=\"" + std::string(column) + "\"></td>";
  return html;
}

std::string Result() {
  return "<section id=\"result\" aria-labelledby=\"result-heading\">\n"
         "<h2 id=\"result-heading\">Ergebnis</h2>\n"
         "<p id=\"status\" role=\"status\" aria-live=\"polite\"></p>\n"
         "<dl id=\"values\" hidden>\n" +
         Copyable("rescaled", "Gerundet") + Copyable("raw", "Roh (12 Nachkommastellen)") +
         Copyable("lossless", "Verlustfrei") +
         "<dt class=\"tank\">Kennwiderstand Z0</dt><dd class=\"tank\"><output id=\"impedance\">"
         "</output></dd>\n"
         "<dt class=\"tank\">Blindwiderstand X</dt><dd class=\"tank\"><output id=\"reactance\">"
         "</output></dd>\n</dl>\n"
         "<dl id=\"reports\" hidden></dl>\n"
         "<table id=\"neighbours\" hidden>\n<caption>Normwerte</caption>\n"
         "<thead><tr><td></td><th scope=\"col\">Wert</th><th scope=\"col\">ergibt</th>"
         "<th scope=\"col\">Abweichung</th><th scope=\"col\">Toleranz</th></tr></thead>\n<tbody>"
         "<tr id=\"below\"><th scope=\"row\">darunter</th>" +
         NeighbourCells() + "</tr><tr id=\"above\"><th scope=\"row\">dar\u00fcber</th>" +
         NeighbourCells() + "</tr></tbody>\n</table>\n"
         "<figure id=\"chart\" hidden>\n"
         "<svg id=\"chart-drawing\" role=\"img\" tabindex=\"0\" aria-labelledby=\"chart-caption\" "
         "aria-describedby=\"chart-cursor\"></svg>\n"
         "<figcaption id=\"chart-caption\"></figcaption>\n"
         "<p id=\"chart-cursor\" aria-live=\"polite\"></p>\n"
         "<details><summary>Werte des Diagramms</summary>"
         "<table id=\"chart-values\"><thead><tr><th scope=\"col\" id=\"chart-along\"></th>"
         "<th scope=\"col\" id=\"chart-up\"></th></tr></thead><tbody></tbody></table></details>\n"
         "</figure>\n"
         "<section id=\"sweep\" aria-labelledby=\"sweep-heading\" hidden>\n"
         "<h3 id=\"sweep-heading\">Tabelle</h3>\n"

         "<div class=\"sweep-rows\" tabindex=\"0\" role=\"region\" aria-label=\"Zeilen der Tabelle\">"
         "<table id=\"sweep-table\"><thead></thead><tbody></tbody></table></div>\n"
         "<p class=\"pages\"><button type=\"button\" id=\"sweep-previous\">Zur\u00fcck</button> "
         "<span id=\"sweep-page\"></span> "
         "<button type=\"button\" id=\"sweep-next\">Weiter</button></p>\n</section>\n"
         "<ul id=\"notes\"></ul>\n"
         "<p class=\"actions\"><button type=\"button\" id=\"copy-link\">Link kopieren</button> "
         "<button type=\"button\" id=\"download-csv\" disabled>CSV herunterladen</button></p>\n"
         "</section>\n";
}

}  // namespace

std::string EntwurfHtml() {
  return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
         std::string(SecurityPolicy) +
         "\">\n"
         "<meta name=\"color-scheme\" content=\"light dark\">\n"
         "<title>Tavelin Entwurf</title>\n"
         "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
         "<link rel=\"icon\" href=\"icon-192.png\" type=\"image/png\">\n"
         "<link rel=\"stylesheet\" href=\"entwurf.css\">\n"
         "<link rel=\"preload\" href=\"tavelin.wasm\" as=\"fetch\" type=\"application/wasm\" "
         "crossorigin>\n"
         "<script src=\"tavelin.js\" defer></script>\n"
         "<script src=\"entwurf.js\" defer></script>\n"
         "</head>\n<body>\n<header>\n<h1>Tavelin Entwurf</h1>\n"
         "<nav><a id=\"to-calculator\" href=\"./\">Zum Rechner</a></nav>\n</header>\n"
         "<main id=\"entwurf\" aria-busy=\"true\">\n<form id=\"design\" novalidate>\n" +
         Questions() + Knowns() + Choices() + "</form>\n" + Result() + "</main>\n</body>\n</html>\n";
}

}  // namespace tavelin::web
