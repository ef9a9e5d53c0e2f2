// SPDX-License-Identifier: GPL-3.0-or-later
// Designing from the target: the window's two formulas solved for each of
// their quantities, the resonance's characteristic impedance and reactance,
// Nagaoka's correction for short coils, the nearest standard part values,
// and the units the results are shown in.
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

#include "core/floating_point.h"
#include "core/nagaoka_coil.h"
#include "core/quantity.h"
#include "core/series.h"
#include "core/wire_models.h"

namespace tavelin {

// Every quantity a row can hold, in base units: Hz, H, F, m, m, turns, Ω,
// Ω; then for a coil wound from wire: the wire's diameter d in m, the
// former's relative permittivity er, the self-capacitance Cs in F, the
// self-resonance fsrf in Hz, the effective inductance Leff in H, the
// resistances Rdc and Rac in Ω and the quality factor Q.
enum class Quantity {
  Frequency,
  Inductance,
  Capacitance,
  Diameter,
  Length,
  Turns,
  Impedance,
  Reactance,
  WireDiameter,
  Permittivity,
  SelfCapacitance,
  SelfResonance,
  EffectiveInductance,
  DcResistance,
  AcResistance,
  Quality
};
inline constexpr int QuantityCount = 16;

inline constexpr std::string_view SymbolOf(Quantity quantity) {
  constexpr std::array<std::string_view, QuantityCount> Symbols = {
      "f", "L",  "C",  "D",    "l",    "N",   "Z0",  "X",
      "d", "er", "Cs", "fsrf", "Leff", "Rdc", "Rac", "Q"};
  return Symbols[static_cast<int>(quantity)];
}

enum class Question {
  Frequency,
  Capacitance,
  Inductance,
  CoilInductance,
  Turns,
  Length,
  SelfResonance,
  Quality
};

// The window's long coil, Nagaoka's current sheet, and the current sheet
// less Rosa's correction for round wire (real_coil.h).
enum class CoilModel { Simple, Nagaoka, Rosa };

inline constexpr int MaxKnowns = 6;

struct QuestionForm {
  Question question;
  std::string_view command;                // "f", "C", "L", "coil", "N", "l", "srf", "Q"
  std::array<Quantity, MaxKnowns> knowns;  // in the command's order; the first `knownCount`
  int knownCount;
  Quantity unknown;
  bool resonance;  // reports Z0 and X too
  // What else a row reports, after the unknown.
  std::array<Quantity, 7> reports{};
  int reportCount = 0;
  // The last `optionalCount` knowns may be left out; they are then "1".
  int optionalCount = 0;
};

// The six questions: the command, its knowns, its unknown.
inline constexpr std::array<QuestionForm, 6> Questions = [] {
  using Q = Quantity;
  return std::array<QuestionForm, 6>{{
      {Question::Frequency, "f", {Q::Inductance, Q::Capacitance}, 2, Q::Frequency, true},
      {Question::Capacitance, "C", {Q::Frequency, Q::Inductance}, 2, Q::Capacitance, true},
      {Question::Inductance, "L", {Q::Frequency, Q::Capacitance}, 2, Q::Inductance, true},
      {Question::CoilInductance,
       "coil",
       {Q::Diameter, Q::Length, Q::Turns},
       3,
       Q::Inductance,
       false},
      {Question::Turns, "N", {Q::Diameter, Q::Length, Q::Inductance}, 3, Q::Turns, false},
      {Question::Length, "l", {Q::Diameter, Q::Turns, Q::Inductance}, 3, Q::Length, false},
  }};
}();

// The questions of a coil wound from round wire of diameter d: its
// inductance, turns and length by Rosa's model, its self-resonance (with
// the former's relative permittivity er, 1 when left out) and its Q at the
// working frequency f.
inline constexpr std::array<QuestionForm, 5> WireQuestions = [] {
  using Q = Quantity;
  return std::array<QuestionForm, 5>{{
      {Question::CoilInductance,
       "coil",
       {Q::Diameter, Q::Length, Q::Turns, Q::WireDiameter},
       4,
       Q::Inductance,
       false},
      {Question::Turns,
       "N",
       {Q::Diameter, Q::Length, Q::Inductance, Q::WireDiameter},
       4,
       Q::Turns,
       false},
      {Question::Length,
       "l",
       {Q::Diameter, Q::Turns, Q::Inductance, Q::WireDiameter},
       4,
       Q::Length,
       false},
      {Question::SelfResonance,
       "srf",
       {Q::Diameter, Q::Length, Q::Turns, Q::WireDiameter, Q::Permittivity},
       5,
       Q::SelfResonance,
       false,
       {Q::SelfCapacitance},
       1,
       1},
      {Question::Quality,
       "Q",
       {Q::Diameter, Q::Length, Q::Turns, Q::WireDiameter, Q::Frequency, Q::Permittivity},
       6,
       Q::Quality,
       false,
       {Q::Inductance, Q::EffectiveInductance, Q::Reactance, Q::DcResistance, Q::AcResistance,
        Q::SelfCapacitance, Q::SelfResonance},
       7,
       1},
  }};
}();

// The question a command names under a coil model: coil, N and l of
// WireQuestions for Rosa's model, srf and Q under any.
//   FindQuestion("coil")                  -> coil D= l= N=
//   FindQuestion("coil", CoilModel::Rosa) -> coil D= l= N= d=
inline const QuestionForm* FindQuestion(std::string_view command,
                                        CoilModel model = CoilModel::Simple) {
  if (model == CoilModel::Rosa) {
    for (const QuestionForm& form : WireQuestions)
      if (form.command == command) return &form;
  }
  for (const QuestionForm& form : Questions)
    if (form.command == command) return &form;
  for (const QuestionForm& form : WireQuestions)
    if (form.command == command) return &form;
  return nullptr;
}

// Whether the question's coil is computed by the model chosen: coil, N, l.
inline bool TakesCoilModel(const QuestionForm& form) {
  return form.question == Question::CoilInductance || form.question == Question::Turns ||
         form.question == Question::Length;
}

// Whether the question is about a coil's self-resonance, which depends on
// how the coil is mounted: srf and Q.
inline bool TakesMounting(const QuestionForm& form) {
  return form.question == Question::SelfResonance || form.question == Question::Quality;
}

// Whether the question's coil is wound from wire, under the model chosen:
// coil, N and l by Rosa's model, srf and Q under any.
inline bool IsWound(const QuestionForm& form, CoilModel model) {
  return TakesMounting(form) || (TakesCoilModel(form) && model == CoilModel::Rosa);
}

// What a standard value of the unknown gives for the quantity the user
// started from: f for C and for the resonance's L, the coil's L for N and
// l; the coil's own L gives nothing.
inline std::optional<Quantity> StandardValuesGive(const QuestionForm& form) {
  switch (form.question) {
    case Question::Capacitance:
    case Question::Inductance: return Quantity::Frequency;
    case Question::Turns:
    case Question::Length: return Quantity::Inductance;
    case Question::Frequency:
    case Question::CoilInductance:
    case Question::SelfResonance:
    case Question::Quality: break;
  }
  return std::nullopt;
}

}  // namespace tavelin

namespace tavelin::inline TAVELIN_BACKEND {

// What a row holds, by Quantity; D and l in metres as read, not divided.
// A wound coil's row says besides which model gave its inductance, where
// one was computed, and how the coil was taken to be mounted (srf, Q).
struct Answer {
  std::array<Extended, QuantityCount> values{};
  std::array<bool, QuantityCount> present{};
  std::optional<WireModel> wireModel;
  std::optional<Mounting> mounting;

  Extended operator[](Quantity quantity) const { return values[static_cast<int>(quantity)]; }
  bool Has(Quantity quantity) const { return present[static_cast<int>(quantity)]; }
  void Set(Quantity quantity, Extended value) {
    values[static_cast<int>(quantity)] = value;
    present[static_cast<int>(quantity)] = true;
  }
};

// Reads the knowns' texts (in the command's order) as the window reads
// fields: the coil's turns, diameter and length first, in the window's
// order, then the others in the command's order. Every text is read; each
// rejected one is reported through `showMessage`. Gives the knowns, or none
// when any was rejected or D / 1000 or l / 1000 is zero (the window's
// "Error"). Throws FloatingPointFailure for an overflow while reading.
std::optional<Answer> ReadKnowns(const QuestionForm& form, std::span<const std::string_view> texts,
                                 const MessageFunction& showMessage);

// The same reading with the rejected knowns kept as data, in the order
// they were read, for a caller that words its messages itself. They are
// kept as they are read, so they are there also when a later text throws.
struct Rejection {
  int known;     // its index in the command's order
  int position;  // what RejectionMessage names
};
struct Rejections {
  std::array<Rejection, MaxKnowns> list;
  int count = 0;
};
std::optional<Answer> ReadKnowns(const QuestionForm& form, std::span<const std::string_view> texts,
                                 Rejections& rejections);

// Why knowns the window would take are refused when designing: a negative
// known (the window computes with those), and for Nagaoka's model a coil
// whose D/l lies outside 1e-4 to 1e4, where its accuracy is proven; for
// the length, a target L that no coil in that range gives. In German, after
// the name of the known it is about. None when the knowns can be solved.
//   f L=-1u C=1n                 -> "L: negativer Wert, nur positive Werte sind m\u00f6glich"
//   coil D=1 l=10u N=1, Nagaoka   -> "D/l liegt au\u00dferhalb von 1e-4 bis 1e4, ..."
//   l D=35,79m N=1 L=49,41u, Nagaoka -> "L: keine Spule mit D/l von 1e-4 bis 1e4 ..."
// A coil wound from wire is refused besides where it cannot be or its
// models do not hold: fewer than one turn, a wire not thinner than the
// coil's diameter, a wire thicker than the pitch p = l/N (the turns would
// overlap; d may exceed p by 2^-56 of p, so that a close-wound coil passes
// however its values are typed), a pitch not below the circumference πD
// (srf, Q), a relative permittivity below 1 or above 10000, for srf and Q
// an l/D below 0.1, where no self-capacitance was measured, and grounded
// an l/D above 50 or a permittivity other than 1 (Medhurst's capacitance
// takes none), and for Q a coil outside Medhurst's table of Φ (l/D up to
// 10, p/d up to 10).
//   coil D=20m l=10m N=10 d=1,5m, Rosa -> "d: dicker als die Steigung l/N, ..."
//   srf D=2m l=5m N=1 d=4m             -> "d: nicht d\u00fcnner als der Durchmesser D, ..."
std::optional<std::string> RefusalOf(const QuestionForm& form, CoilModel model,
                                     const Answer& knowns, Mounting mounting = Mounting::Free);

// Why a solved row has no result after all: for Q, a working frequency at
// or above the self-resonance; for N and l of a wound coil, a target L
// that no coil of this wire gives, and for l one below the least that N
// turns of it can give, which the message names with its length. None
// when the row has its unknown.
//   Q D=20m l=20m N=10 d=1m f=1G -> "f: oberhalb der Eigenresonanz"
//   l D=20m N=10 L=400n d=1,8m   -> "L: kleiner als jede Spule ..., die kleinste gibt
//                                    478.719 nH bei l = 151.945 mm"
std::optional<std::string> RefusalOfSolved(const QuestionForm& form, const Answer& answer);

// Computes the unknown from the knowns. Throws FloatingPointFailure at the
// failing step.
//   f from L, C:  1 / (√(L·C) · 2π), the window's steps
//   C from f, L:  ω = f·2π; ω² = ω·ω; 1 / (L·ω²)      (L from f, C alike)
//   coil L:       ((D'·D')·(N·N)) / l' / 1000, the window's steps, then for
//                 Nagaoka × (NagaokaScale · K(D'/l'))
//   N:            √(((L·1000)·l') / (D'·D')), with L / (NagaokaScale · K) for Nagaoka
//   l:            l' = ((D'·D')·(N·N)) / (L·1000), l = l'·1000; for Nagaoka the
//                 length whose coil L comes nearest L (NagaokaLengthFor)
//   Rosa:         WoundCoilInductance (Rosa's or the helix's, which the
//                 answer names), and for N and l the turns from 1 to l/d or
//                 the length on the falling branch from N·d whose coil
//                 comes nearest L (wire_targets.h)
//   srf:          fsrf and Cs as mounted: free, SelfResonanceOf and
//                 SelfCapacitance; grounded, GroundedSelfCapacitance and
//                 ResonanceFrequency of the coil's L with it
//   Q:            Q, L, Leff, X, Rdc, Rac, Cs and fsrf (CoilAt); Q left
//                 out at or above the self-resonance (RefusalOfSolved)
//   f L=4,7u C=2,2n -> f = 1565474.6...;  coil D=10m l=12m N=5 -> L = 208.333e-9
Answer Solve(const QuestionForm& form, CoilModel model, const Answer& knowns,
             Mounting mounting = Mounting::Free);

// What a resonance row reports besides: Z0 = √(L / C) and X = ω·L with
// ω = f·2π, each left out where it fails (X of an infinite L, whose f is 0).
void AddImpedanceAndReactance(Answer& answer);

// The standard values on either side of a solved C, L or l, or the whole
// turns on either side of a solved N, and what each gives (see
// StandardValuesGive) with the other knowns. None for f.
struct StandardValue {
  std::string text;  // as the user types it: "47p", "12m", "20"
  Extended value;
  std::optional<Extended> gives;
};
struct StandardValues {
  std::optional<StandardValue> below, above;
};
StandardValues NearestStandardValues(const QuestionForm& form, CoilModel model,
                                     const Series& series, const Answer& answer);

// The units a quantity is shown in, largest first: GHz MHz KHz Hz; H mH uH
// nH pH; F mF uF nF pF fF; m mm; Wnd; MOhm kOhm Ohm mOhm. A unit divides the
// value by its factor or, below the base unit, multiplies it, as the
// window's frequency and inductance tables do.
struct DisplayUnit {
  std::string_view text;
  Extended factor;
  bool divides;
};
std::span<const DisplayUnit> DisplayUnits(Quantity quantity);

// The unit `name` names for the quantity: one of its texts, or one of the
// window's selector entries ("Mhz", "KHz"), or one that matches
// ignoring case where that does not take milli for mega ("ghz", "nf",
// "khz", but not "mhz" or "MM"). None otherwise.
const DisplayUnit* FindDisplayUnit(Quantity quantity, std::string_view name);

// The quantity's unit texts, for a message: "GHz MHz KHz Hz".
std::string UnitTexts(Quantity quantity);

// The value in the unit with 3 decimals and the unit's text, as the window
// rescales ("1.565 MHz"); without a unit, the largest in which the number
// is at least 1 in magnitude, or the smallest, and the next larger one
// where the text would read 1000.000 ("1.000 uH", not "1000.000 nH").
// Throws FloatingPointFailure (overflow) when rescaling leaves the range.
std::string Rescaled(Quantity quantity, Extended value, const DisplayUnit* unit = nullptr);

}  // namespace tavelin::inline TAVELIN_BACKEND
