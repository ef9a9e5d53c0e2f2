// SPDX-License-Identifier: GPL-3.0-or-later
// The whole state of the design form, and the link that holds it:
//   q=C&f=7,1M&L=10u&series=E12&model=nagaoka&unit=pF
//   q=srf&D=20m&l=20m&N=10&d=1,8m&mount=grounded
// q is the tavelin-calc command; the knowns use its names.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/design.h"
#include "core/series.h"

namespace tavelin::design {

struct DesignState {
  const QuestionForm* form = OfferedQuestions()[0];
  std::array<std::string, QuantityCount> texts;  // as typed (UTF-8), by Quantity
  CoilModel model = CoilModel::Simple;
  Mounting mounting = Mounting::Free;  // for srf and Q
  const Series* series = nullptr;
  std::string unit;  // a unit of the unknown, or empty for the automatic one

  const std::string& Text(Quantity quantity) const { return texts[static_cast<int>(quantity)]; }
};

// The question as the state's model asks it: coil, N and l under Rosa's
// model take the wire's diameter too.
const QuestionForm& FormOf(const DesignState& state);

// A link's query read into a state. A parameter that is unknown or does
// not fit is left out, with a note saying so (in German).
//   "q=C&f=7,1M&L=10u&series=E12" -> C with f and L, E12, no notes
//   "q=x&f=1"                     -> f, note "»q=x« ist keine Frage ..."
struct LinkReading {
  DesignState state;
  std::vector<std::string> notes;
};
LinkReading ReadDesignLink(std::string_view query);

// The query that ReadDesignLink reads back as `state`: the question, every
// text typed (of the question's knowns), then model, mounting (where
// grounded), series and unit where chosen. Only what a query cannot hold is percent-encoded.
std::string DesignLink(const DesignState& state);

}  // namespace tavelin::design
