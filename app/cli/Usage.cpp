// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/Usage.h"

#include <algorithm>

#include "core/display_units.h"
#include "core/series.h"

namespace tavelin::calc {
namespace {

// The help's list of commands: a command's knowns beside it, and its
// summary after them, or on a line of its own where the knowns are long.
std::string Commands() {
  std::string list;
  for (const QuestionForm* form : OfferedQuestions()) {
    std::string line = "  " + std::string(form->command);
    line.append(6 - std::min<std::size_t>(form->command.size(), 5), ' ');
    const std::string knowns = KnownsSynopsis(*form);
    const std::size_t width = knowns.size() - 2 * std::count(knowns.begin(), knowns.end(), '\xE2');
    line += knowns;
    if (width <= 11)
      line.append(13 - width, ' ');
    else
      line += "\n                    ";
    list += line + std::string(form->summary) + "\n";
  }
  return list;
}

// "simple|nagaoka|rosa".
template <typename Choices>
std::string Names(const Choices& choices) {
  std::string names;
  for (const auto& choice : choices) names += (names.empty() ? "" : "|") + std::string(choice.name);
  return names;
}

}  // namespace

std::string KnownsSynopsis(const QuestionForm& form) {
  std::string synopsis;
  for (int i = 0; i < form.knownCount; ++i) {
    const bool optional = i >= form.knownCount - form.optionalCount;
    synopsis += (i ? " " : "") + std::string(optional ? "[" : "") +
                std::string(SymbolOf(form.knowns[i])) + "=\u2026" + (optional ? "]" : "");
  }
  return synopsis;
}

std::string CalculatorUsage() {
  std::string series;
  for (const Series& one : AllSeries()) series += (series.empty() ? "" : "|") + std::string(one.name);
  return "Aufruf: tavelin-calc [OPTION...] BEFEHL NAME=WERT...\n"
         "        tavelin-calc [OPTION...] BEFEHL [DATEI...|-]\n"
         "        tavelin-calc --help | --version\n"
         "\n"
         "L\u00f6st die Formeln von Tavelin nach jeder ihrer Gr\u00f6\u00dfen auf, mit den Ziffern\n"
         "des Fensters.\n"
         "\n"
         "Befehle:\n" +
         Commands() +
         "\n"
         "Die Werte wie im Fenster, in H, F, Hz, m und Windungen, mit Vorsatzbuchstaben\n"
         "T G M k K m u n p und Dezimalkomma: 4,7u 4k7 2,2n 10m 1e-9. Gro\u00df- und\n"
         "Kleinschreibung der Namen z\u00e4hlt: l ist die L\u00e4nge, L die Induktivit\u00e4t.\n"
         "Auch wie im Datenblatt: \u00b5 f\u00fcr u, die Einheit nach dem Wert: 4,7\u00b5H,\n"
         "\"2,2 nF\", 7,1MHz, 10mm (m als Meter nur nach einem Vorsatzbuchstaben).\n"
         "Ein Bereich einer Normreihe, etwa C=1n..10n@E12, gibt eine Zeile je Wert,\n"
         "mehrere Bereiche jede Kombination. Mit - liest tavelin-calc je Zeile der\n"
         "Standardeingabe eine Rechnung, mit Dateinamen je Zeile dieser Dateien der\n"
         "Reihe nach: die Werte in der Reihenfolge des Befehls,\n"
         "getrennt durch Leerzeichen, Tabulatoren oder \";\", oder NAME=WERT; leere\n"
         "Zeilen und Kommentare ab \"#\" z\u00e4hlen nicht. Drahtspulen: D bis zur\n"
         "Drahtmitte, d der blanke Draht (1,83m), er die Permittivit\u00e4t des\n"
         "Spulenk\u00f6rpers (1 f\u00fcr Luft), Kupfer bei 20 \u00b0C.\n"
         "\n"
         "Optionen:\n"
         "  --model=" +
         Names(ModelChoices()) +
         "\n"
         "                           Spulenmodell f\u00fcr " +
         CommandsThat([](const QuestionForm& form) { return form.choosesModel; }) +
         ": die lange Spule\n"
         "                           des Fensters, Nagaokas Stromband (kurze Spulen)\n"
         "                           oder runder Draht (d=): Rosas Korrektur bis zur\n"
         "                           Steigung D/10, das Integral der Wendel dar\u00fcber\n"
         "  --mount=" +
         Names(MountingChoices()) +
         "\n"
         "                           Aufbau f\u00fcr " +
         CommandsThat([](const QuestionForm& form) { return form.takesMounting; }) +
         ": beide Enden offen (free)\n"
         "                           oder ein Ende geerdet (grounded)\n"
         "  --series=" +
         series +
         "\n"
         "                           die n\u00e4chsten Normwerte unter und \u00fcber dem Ergebnis\n"
         "                           (bei N ganze Windungen) und was jeder ergibt\n"
         "  --unit=EINHEIT           die Einheit des Ergebnisses, etwa MHz, nF, uH, mm\n"
         "  --raw                    Grundeinheit mit 12 Nachkommastellen wie im Fenster\n"
         "  --format=text|tsv|csv|json\n"
         "                           eine Zeile je Ergebnis mit allen Gr\u00f6\u00dfen in\n"
         "                           Grundeinheiten, ohne Verlust geschrieben, zu f, C\n"
         "                           und L auch Kennwiderstand Z0 und Blindwiderstand X\n"
         "  -h, --help               zeigt diese Hilfe an\n"
         "  -v, --version            zeigt die Version an\n"
         "Lange Optionen gelten auch abgek\u00fcrzt, solange eindeutig (--form=json);\n"
         "ihre Werte wie Einheiten und Reihen in beliebiger Schreibung.\n"
         "\n"
         "Exit-Status: 0, wenn jede Zeile berechnet wurde, 1, wenn eine scheiterte,\n"
         "2 bei falschem Aufruf. Mehr in: man tavelin-calc\n";
}

}  // namespace tavelin::calc
