// SPDX-License-Identifier: GPL-3.0-or-later
// The core's backends against the exact reference, on work aimed at the
// places where the rules round: halfway cases of the digit rounding, values
// around powers of ten and 2^120, scales near ±5120 and the ends of the
// range, denormals, long digit runs, prefix letters and commas.
#pragma once

#include <string>

#include "tests/differential/backend_probe.h"
#include "tests/differential/choices.h"

namespace tavelin::probe {

// The reference through the probe's interface; it has no bare operations.
extern const Backend ReferenceBackend;

// A canonical encoding (the reference's domain) near a hard place.
Encoding80 ChooseHardValue(const ChoiceSource& choose);
std::string ChooseHardNumberText(const ChoiceSource& choose);

// Runs one piece of work through the reference and every probed backend;
// gives "" when all agree, otherwise the work and what each gave.
std::string RunReferenceCase(const ChoiceSource& choose);

}  // namespace tavelin::probe
