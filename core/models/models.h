// SPDX-License-Identifier: GPL-3.0-or-later
// The rows each family of models adds to the table of questions
// (questions.h), in the order they are offered.
#pragma once

#include <span>

#include "core/questions.h"

namespace tavelin::inline TAVELIN_BACKEND {

// f, C and L of an LC tank.
std::span<const QuestionForm> ResonanceQuestions();

// coil, N and l of the window's long coil and of Nagaoka's current sheet.
std::span<const QuestionForm> SolenoidQuestions();

// coil, N and l of a coil wound from round wire, its self-resonance srf
// and its Q.
std::span<const QuestionForm> WoundCoilQuestions();

// L and N of an air-core toroid of rectangular cross-section.
std::span<const QuestionForm> ToroidQuestions();

}  // namespace tavelin::inline TAVELIN_BACKEND
