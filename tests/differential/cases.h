// SPDX-License-Identifier: GPL-3.0-or-later
// Work for both backends, linked into one program.
#pragma once

#include <string>

#include "tests/differential/backend_probe.h"
#include "tests/differential/choices.h"

namespace tavelin::probe {

// Runs one piece of work through both backends; gives "" when they agree,
// otherwise what was done and what each gave.
std::string RunOneCase(const ChoiceSource& choose);

// The same for tavelin-calc's work alone: a question on field texts with
// either model and standard values, Nagaoka's coefficient, the shortest
// decimal text.
std::string RunDesignCase(const ChoiceSource& choose);

}  // namespace tavelin::probe
