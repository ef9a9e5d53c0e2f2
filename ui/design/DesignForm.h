// SPDX-License-Identifier: GPL-3.0-or-later
// The design form without any toolkit: what the Entwurf view asks for and
// offers, made from the core's table of questions, so that a question or
// quantity the core gains appears in every front end that builds the form
// from it. Texts are UTF-8.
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

// Every quantity a question takes as a known, in the quantities' order.
std::span<const DesignField> DesignFields();
const DesignField& FieldOf(Quantity quantity);

// The questions the form offers, one for each command.
inline std::span<const QuestionForm* const> DesignQuestions() { return OfferedQuestions(); }

// What a question reports besides its unknown, by name.
//   Cs -> "Eigenkapazität Cs"
inline std::string ReportCaption(Quantity quantity) { return LabelOf(quantity); }

// "Gesucht": each question by what it solves for.
//   f -> "Resonanzfrequenz f";  coil -> "Induktivität L der Spule"
inline std::string_view QuestionCaption(const QuestionForm& form) { return form.caption; }

// Whether a question offers the coil models: coil, N and l, whose knowns
// include the wire's diameter under Rosa's model.
inline bool UsesModel(const QuestionForm& form) { return form.choosesModel; }

// Whether a question depends on the mounting: srf and Q.
inline bool UsesMounting(const QuestionForm& form) { return form.takesMounting; }

// Whether a question offers standard values: not f, nor the wound coil's
// self-resonance and Q, for which tavelin-calc takes no series.
inline bool TakesSeries(const QuestionForm& form) { return form.standard != StandardKind::None; }

// What the result says of the model that gave a wound coil's inductance.
//   Rosa -> "Rosa (Steigung bis D/10)"
inline std::string_view WireModelCaption(WireModel model) { return CaptionOf(model); }

// The tolerance a series' parts are made to, in percent: E6 20, E12 10,
// E24 5, E48 2, E96 1, E192 0.5. E3 has none of its own.
std::optional<std::string_view> SeriesTolerance(const Series& series);

}  // namespace tavelin::design
