// SPDX-License-Identifier: GPL-3.0-or-later
// The design form without any toolkit: what the Entwurf view asks for and
// offers, made from the core's questions, so that a question or quantity
// the core gains appears in every front end that builds the form from it.
// Texts are UTF-8.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/design.h"
#include "core/series.h"

namespace tavelin::design {

// A known's field: the quantity, its name in links and in tavelin-calc,
// its caption and its base unit.
struct DesignField {
  Quantity quantity;
  std::string_view name;     // "f"
  std::string_view caption;  // "Frequenz"
  std::string_view unit;     // "Hz"
};

// Every quantity a question can take, in the form's order.
std::span<const DesignField> DesignFields();
const DesignField& FieldOf(Quantity quantity);

// The questions the form offers: the window's six, then the self-resonance
// and Q of a coil wound from wire.
std::span<const QuestionForm* const> DesignQuestions();

// What a question reports besides its unknown, by name.
//   Cs -> "Eigenkapazität Cs"
std::string_view ReportCaption(Quantity quantity);

// "Gesucht": each question by what it solves for.
//   f -> "Resonanzfrequenz f";  coil -> "Induktivität L der Spule"
std::string_view QuestionCaption(const QuestionForm& form);

// The coil models, by their tavelin-calc names.
struct ModelChoice {
  CoilModel model;
  std::string_view name;     // "simple", "nagaoka", "rosa"
  std::string_view caption;  // "lange Spule", "Nagaoka", "Rosa (runder Draht)"
};
std::span<const ModelChoice> ModelChoices();

// Whether a question uses the coil model at all: coil, N and l, whose
// knowns include the wire's diameter under Rosa's model.
bool UsesModel(const QuestionForm& form);

// How a wound coil is mounted, by its tavelin-calc names.
struct MountingChoice {
  Mounting mounting;
  std::string_view name;     // "free", "grounded"
  std::string_view caption;  // "frei (beide Enden offen)", "einseitig geerdet"
};
std::span<const MountingChoice> MountingChoices();
const MountingChoice& ChoiceOf(Mounting mounting);

// Whether a question depends on the mounting: srf and Q.
bool UsesMounting(const QuestionForm& form);

// What the result says of the model that gave a wound coil's inductance.
//   Rosa -> "Rosa (Steigung bis D/10)"
std::string_view WireModelCaption(WireModel model);

// Whether a question offers standard values: not f, nor the wound coil's
// self-resonance and Q, for which tavelin-calc takes no series.
bool TakesSeries(const QuestionForm& form);

// The tolerance a series' parts are made to, in percent: E6 20, E12 10,
// E24 5, E48 2, E96 1, E192 0.5. E3 has none of its own.
std::optional<std::string_view> SeriesTolerance(const Series& series);

}  // namespace tavelin::design
