// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/EntwurfMarkup.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "ui/design/DesignForm.h"
#include "ui/design/DesignResult.h"
#include "ui/web/PageMarkup.h"

namespace tavelin::web {
namespace {

using design::DesignField;

// The form as it opens without a link, which the markup shows until the
// module has loaded.
const QuestionForm& StartForm() { return design::FormOf(design::DesignState{}); }

// Each question's radio button.
std::string Questions() {
  std::string html = "<fieldset id=\"questions\" class=\"choices\">\n<legend>Gesucht</legend>\n";
  for (const QuestionForm* form : design::DesignQuestions()) {
    const std::string command = Escaped(form->command);
    html += "<label class=\"choice\"><input type=\"radio\" name=\"q\" id=\"question-" + command +
            "\"" + (form->command == StartForm().command ? " checked" : "") + "> " +
            Escaped(design::QuestionCaption(*form)) + "</label>\n";
  }
  return html + "</fieldset>\n";
}

// A field per quantity; the page shows those the question takes.
std::string Knowns() {
  std::string html = "<fieldset id=\"knowns\">\n<legend>Bekannt</legend>\n";
  for (const DesignField& field : design::DesignFields()) {
    const std::string name = Escaped(field.name);
    const QuestionForm& start = StartForm();
    const bool shown = std::find(start.knowns.begin(), start.knowns.begin() + start.knownCount,
                                 field.quantity) != start.knowns.begin() + start.knownCount;
    html +=
        "<div class=\"known\" id=\"" + KnownFieldId(field.name) + "\"" + (shown ? "" : " hidden") +
        ">\n<label for=\"known-" + name + "\">" + Escaped(field.caption) + " " + name +
        "</label>\n<span class=\"entry\">" + "<input id=\"known-" + name + "\" name=\"" + name +
        "\" type=\"text\" inputmode=\"decimal\" enterkeyhint=\"done\" autocomplete=\"off\" "
        "autocapitalize=\"off\" spellcheck=\"false\"" +
        (field.quantity == Quantity::Permittivity ? " placeholder=\"1\"" : "") +
        " aria-describedby=\"unit-" + name + " rejection-" + name +
        "\"><span class=\"unit\" id=\"unit-" + name + "\">" + Escaped(field.unit) +
        "</span></span>\n<span class=\"rejection\" id=\"rejection-" + name + "\"></span>\n</div>\n";
  }
  // The prefix letters and what else a value may hold, for a phone's
  // number keypad, which has none of them.
  html +=
      "<div class=\"prefix-keys\" id=\"prefix-keys\" role=\"group\" aria-label=\"Vors\u00e4tze und "
      "Zeichen\">";
  for (const std::string_view letter :
       {"p", "n", "u", "m", "k", "K", "M", "G", "T", ",", "e", "..", "@E"})
    html += "<button type=\"button\" data-prefix=\"" + std::string(letter) + "\">" +
            std::string(letter) + "</button>";
  return html + "</div>\n</fieldset>\n";
}

// A radio button of a group.
std::string Choice(std::string_view group, std::string_view name, std::string_view caption) {
  return "<label class=\"choice\"><input type=\"radio\" name=\"" + std::string(group) + "\" id=\"" +
         std::string(group) + "-" + Escaped(name) + "\"> " + Escaped(caption) + "</label>\n";
}

// The coil models, the mountings, and the series' and units' lists, which
// the page's script fills.
std::string Choices() {
  std::string html = std::string("<fieldset id=\"model\" class=\"choices\"") +
                     (design::UsesModel(StartForm()) ? "" : " hidden") +
                     ">\n<legend>Spulenmodell</legend>\n";
  for (const ModelChoice& choice : ModelChoices())
    html += Choice("model", choice.name, choice.caption);
  html += std::string("</fieldset>\n<fieldset id=\"mount\" class=\"choices\"") +
          (design::UsesMounting(StartForm()) ? "" : " hidden") + ">\n<legend>Aufbau</legend>\n";
  for (const MountingChoice& choice : MountingChoices())
    html += Choice("mount", choice.name, choice.caption);
  return html +
         "</fieldset>\n<div class=\"option\"><label id=\"series-caption\" for=\"series\">"
         "Normreihe</label><select id=\"series\"></select></div>\n<div class=\"option\">"
         "<label id=\"unit-caption\" for=\"unit\">Einheit</label><select id=\"unit\"></select>"
         "</div>\n";
}

// A value the page fills in, with a button that copies it.
std::string Copyable(std::string_view id, std::string_view term) {
  const std::string name(id);
  return "<dt>" + std::string(term) + "</dt><dd><output id=\"" + name + "\"></output>" +
         "<button type=\"button\" class=\"copy\" data-copy=\"" + name + "\" aria-label=\"" +
         std::string(term) + " kopieren\">Kopieren</button></dd>\n";
}

// The pairs of what else a result reports, which the page's script fills
// and shows.
std::string Reports() {
  std::string html = "<dl id=\"reports\">";
  for (int i = 0; i < design::MostReports; ++i) {
    const std::string index = std::to_string(i);
    html += "<dt id=\"report-caption-" + index + "\" hidden></dt><dd id=\"report-" + index +
            "\" hidden></dd>";
  }
  return html + "</dl>\n";
}

std::string Result() {
  return "<section id=\"result\" aria-labelledby=\"result-heading\">\n"
         "<h2 id=\"result-heading\">Ergebnis</h2>\n"
         "<p id=\"status\" role=\"status\" aria-live=\"polite\"></p>\n"
         "<dl id=\"values\" hidden>\n" +
         Copyable("rescaled", "Gerundet") + Copyable("raw", "Roh (12 Nachkommastellen)") +
         Copyable("lossless", "Verlustfrei") +
         "<dt id=\"impedance-caption\">Kennwiderstand Z0</dt><dd id=\"impedance\"></dd>\n"
         "<dt id=\"reactance-caption\">Blindwiderstand X</dt><dd id=\"reactance\"></dd>\n</dl>\n" +
         Reports() +
         "<table id=\"neighbours\" hidden>\n<caption "
         "id=\"neighbours-caption\">Normwerte</caption>\n"
         "<thead></thead><tbody></tbody>\n</table>\n"
         "<figure id=\"chart\" hidden>\n"
         "<svg id=\"chart-drawing\" role=\"img\" tabindex=\"0\" aria-labelledby=\"chart-caption\" "
         "aria-describedby=\"chart-cursor\"><g id=\"chart-shapes\"></g><g "
         "id=\"chart-cursor-shapes\"></g>"
         "</svg>\n"
         "<figcaption id=\"chart-caption\"></figcaption>\n"
         "<p id=\"chart-cursor\" aria-live=\"polite\"></p>\n"
         "<details><summary>Werte des Diagramms</summary>"
         "<table id=\"chart-values\"><thead></thead><tbody></tbody></table></details>\n"
         "</figure>\n"
         "<section id=\"sweep\" aria-labelledby=\"sweep-heading\" hidden>\n"
         "<h3 id=\"sweep-heading\">Tabelle</h3>\n"

         "<div class=\"sweep-rows\" tabindex=\"0\" role=\"region\" aria-label=\"Zeilen der "
         "Tabelle\">"
         "<table id=\"sweep-table\"><thead></thead><tbody></tbody></table></div>\n"
         "<p class=\"pages\"><button type=\"button\" id=\"sweep-previous\">Zur\u00fcck</button> "
         "<span id=\"sweep-page\"></span> "
         "<button type=\"button\" id=\"sweep-next\">Weiter</button></p>\n</section>\n"
         "<ul id=\"notes\"></ul>\n"
         "<p class=\"actions\"><button type=\"button\" id=\"copy-link\">Link kopieren</button> "
         "<button type=\"button\" id=\"save-csv\" disabled>CSV herunterladen</button></p>\n"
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
         Questions() + Knowns() + Choices() + "</form>\n" + Result() +
         "</main>\n</body>\n</html>\n";
}

}  // namespace tavelin::web
