// SPDX-License-Identifier: GPL-3.0-or-later
// What `tavelin-calc --help` says, in UTF-8.
#pragma once

inline constexpr const char* CalculatorUsageLine =
    "Aufruf: tavelin-calc [OPTION...] BEFEHL NAME=WERT... | -\n";

inline constexpr const char* CalculatorUsage =
    "Aufruf: tavelin-calc [OPTION...] BEFEHL NAME=WERT...\n"
    "        tavelin-calc [OPTION...] BEFEHL -\n"
    "        tavelin-calc --help | --version\n"
    "\n"
    "L\u00f6st die Formeln von Tavelin nach jeder ihrer Gr\u00f6\u00dfen auf, mit den Ziffern\n"
    "des Fensters.\n"
    "\n"
    "Befehle:\n"
    "  f     L=\u2026 C=\u2026      Resonanzfrequenz eines LC-Schwingkreises\n"
    "  C     f=\u2026 L=\u2026      Kapazit\u00e4t f\u00fcr eine Resonanzfrequenz\n"
    "  L     f=\u2026 C=\u2026      Induktivit\u00e4t f\u00fcr eine Resonanzfrequenz\n"
    "  coil  D=\u2026 l=\u2026 N=\u2026  Induktivit\u00e4t einer Zylinderspule\n"
    "  N     D=\u2026 l=\u2026 L=\u2026  Windungen f\u00fcr eine Induktivit\u00e4t\n"
    "  l     D=\u2026 N=\u2026 L=\u2026  Wickell\u00e4nge f\u00fcr eine Induktivit\u00e4t\n"
    "\n"
    "Die Werte wie im Fenster, in H, F, Hz, m und Windungen, mit Vorsatzbuchstaben\n"
    "T G M k K m u n p und Dezimalkomma: 4,7u 4k7 2,2n 10m 1e-9. Gro\u00df- und\n"
    "Kleinschreibung der Namen z\u00e4hlt: l ist die L\u00e4nge, L die Induktivit\u00e4t.\n"
    "Ein Bereich einer Normreihe, etwa C=1n..10n@E12, gibt eine Zeile je Wert,\n"
    "mehrere Bereiche jede Kombination. Mit - liest tavelin-calc je Zeile der\n"
    "Standardeingabe eine Rechnung: die Werte in der Reihenfolge des Befehls,\n"
    "getrennt durch Leerzeichen, Tabulatoren oder \";\", oder NAME=WERT; leere\n"
    "Zeilen und Kommentare ab \"#\" z\u00e4hlen nicht.\n"
    "\n"
    "Optionen:\n"
    "  --model=simple|nagaoka   Spulenmodell f\u00fcr coil, N und l: die lange Spule\n"
    "                           des Fensters oder Nagaokas Stromband (kurze Spulen)\n"
    "  --series=E3|E6|E12|E24|E48|E96|E192\n"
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
    "\n"
    "Exit-Status: 0, wenn jede Zeile berechnet wurde, 1, wenn eine scheiterte,\n"
    "2 bei falschem Aufruf. Mehr in: man tavelin-calc\n";
