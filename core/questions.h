// SPDX-License-Identifier: GPL-3.0-or-later
// The table of questions: every question tavelin-calc answers and the
// design forms offer is one row, which says all that the front ends ask of
// it (its command, caption, knowns, unknown, reports, model, mounting,
// standard values and chart) and holds the functions that refuse, solve
// and evaluate a standard value. The rows live with their model's formulas,
// one file for each family (models/resonance.cpp, models/solenoid.cpp,
// models/wound_coil.cpp); a question added there reaches every front end.
//
// Knowns are read from texts as the window reads its fields; the coil's
// diameter and length are divided by 1000 at once (D' = D / 1000,
// l' = l / 1000), as the window's coil section does. Every result is
// computed step by step in Extended, each step rounded.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/choices.h"
#include "core/floating_point.h"
#include "core/quantities.h"

namespace tavelin::inline TAVELIN_BACKEND {

struct Answer;
struct QuestionForm;

inline constexpr int MaxKnowns = 6;
inline constexpr int MaxReports = 7;

// Why knowns are not solved, in German, after the name of the known it is
// about ("d: dicker als die Steigung l/N, die Windungen überlappen"), and
// the field it is about, so that a form can show it beside that field.
struct Refusal {
  Quantity field;
  std::string text;
};

// What the standard values around a result are: none, the chosen series'
// values, or whole turns.
enum class StandardKind { None, Series, WholeTurns };

// What a question's chart shows: `up` against `along`, each point computed
// by the question `forward` (a command) with `along` as one of its knowns.
struct ChartAxes {
  Quantity along, up;
  std::string_view forward;
};

struct QuestionForm {
  std::string_view command;  // "f", "C", "L", "coil", "N", "l", "srf", "Q"
  CoilModel model;           // what it computes with; a command's rows differ in it
  bool choosesModel;         // whether the command offers the coil models
  std::string_view caption;  // what the form's "Gesucht" says: "Resonanzfrequenz f"
  std::string_view summary;  // tavelin-calc's help: "Resonanzfrequenz eines LC-Schwingkreises"
  std::string_view manual;   // its manual page: "Resonanzfrequenz f = 1 / (2π √(L × C))."
  std::array<Quantity, MaxKnowns> knowns;  // in the command's order; the first `knownCount`
  int knownCount;
  int optionalCount;  // the last ones may be left out; they are then "1"
  Quantity unknown;
  std::array<Quantity, MaxReports> reports;  // what else a row holds, after the unknown
  int reportCount;
  bool tank;           // a resonance, which reports Z0 and X too
  bool takesMounting;  // srf and Q, whose self-resonance depends on it
  StandardKind standard;
  std::optional<Quantity> standardGives;  // what a standard value gives: f for C, L for N
  std::optional<ChartAxes> chart;

  // Why the knowns (none negative) are not solved, or none. May be absent.
  std::optional<Refusal> (*refuse)(const QuestionForm& form, const Answer& knowns,
                                   Mounting mounting);
  // Sets the unknown, and what else the row reports, in `answer`, which
  // holds the knowns; leaves the unknown out where there is none. Throws
  // FloatingPointFailure at the failing step.
  void (*solve)(const QuestionForm& form, Answer& answer, Mounting mounting);
  // Why a solved row has no unknown after all. Absent where it always has.
  Refusal (*refuseSolved)(const QuestionForm& form, const Answer& answer);
  // What a standard value of the unknown gives (standardGives) with the
  // row's other values. Absent where it gives nothing.
  Extended (*gives)(const QuestionForm& form, const Answer& answer, Extended standard);
};

// Every row, in the order of the forms and of tavelin-calc's help: the
// tank's f, C and L, the coil's coil, N and l under each model, and the
// wound coil's srf and Q.
std::span<const QuestionForm> AllQuestions();

// The questions the forms offer, one for each command, in the table's
// order: for a command that offers coil models, its row of the first.
std::span<const QuestionForm* const> OfferedQuestions();

// The row of a command under a coil model; a command that offers no
// models has one row, which any model finds. None for no such command.
//   FindQuestion("coil")                  -> coil D= l= N=
//   FindQuestion("coil", CoilModel::Rosa) -> coil D= l= N= d=
//   FindQuestion("srf")                   -> srf D= l= N= d= er=
const QuestionForm* FindQuestion(std::string_view command, CoilModel model = CoilModel::Simple);

// The offered commands whose row `takes`, as a sentence lists them:
//   the ones with standard values -> "C, L, coil, N und l"
std::string CommandsThat(bool (*takes)(const QuestionForm& form));

// Whether the row's coil is wound from wire, so that its answer names the
// model of its inductance: coil, N and l by Rosa's model, srf and Q.
inline bool IsWound(const QuestionForm& form) { return form.model == CoilModel::Rosa; }

}  // namespace tavelin::inline TAVELIN_BACKEND
