// SPDX-License-Identifier: GPL-3.0-or-later
// What `tavelin-calc --help` says, in UTF-8, its commands and their knowns
// from the table of questions.
#pragma once

#include <string>

#include "core/questions.h"

namespace tavelin::calc {

inline constexpr const char* CalculatorUsageLine =
    "Aufruf: tavelin-calc [OPTION...] BEFEHL NAME=WERT... | [DATEI...|-]\n";

// A command's knowns as the help names them, the optional ones in
// brackets: "D=… l=… N=… d=… [er=…]".
std::string KnownsSynopsis(const QuestionForm& form);

std::string CalculatorUsage();

}  // namespace tavelin::calc
