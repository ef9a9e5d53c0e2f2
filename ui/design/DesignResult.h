// SPDX-License-Identifier: GPL-3.0-or-later
// What the design form shows for its state, computed as tavelin-calc
// computes the same command: every text here is the one tavelin-calc
// writes for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/design/DesignLink.h"

namespace tavelin::design {

// A standard value on one side of the solution, and what it does.
struct Neighbour {
  std::string text;       // as the user types it: "47p"
  std::string gives;      // rescaled: "7.341 MHz"; empty where it gives nothing
  std::string deviation;  // from the target, signed, two decimals: "+3.40 %"
  std::string verdict;    // against the series' tolerance, in words; empty for E3
};

struct Rejected {
  Quantity quantity;
  std::string message;  // the window's: "Error, invalid input data [4] !"
};

// The most reports a result has: Q's seven values and two words.
inline constexpr int MostReports = 9;

struct DesignResult {
  std::vector<Quantity> missing;    // knowns not typed
  bool sweep = false;               // a known is a range: tavelin-calc's table answers
  std::vector<Rejected> rejected;   // knowns the reader rejects, in reading order
  std::string failure;              // a refusal, "Error" or a floating-point failure
  bool solved = false;
  std::string rescaled;  // "50.249 pF", in the chosen unit
  std::string raw;       // 12 decimals in the base unit
  std::string lossless;  // the shortest text that reads back as the value
  std::string impedance, reactance;  // tank questions, rescaled; empty where left out
  // What a wound coil's question reports besides, rescaled: Cs for srf; L,
  // Leff, X, Rdc, Rac, Cs and fsrf for Q; then, in words, the model that
  // gave its inductance and how it is mounted.
  struct Report {
    std::string caption;               // "Eigenkapazität Cs", "Aufbau"
    std::string text;                 // "624.724 fF", "frei (beide Enden offen)"
    std::optional<Quantity> quantity;  // the value's, none for words
  };
  std::vector<Report> reports;
  bool hasSeries = false;
  std::optional<Neighbour> below, above;  // with a series: none where there is none
};

// Solves the state's question from its texts. A known that is a range
// ("1n..10n@E12") makes a sweep, which this leaves to tavelin-calc.
DesignResult ComputeDesign(const DesignState& state);

}  // namespace tavelin::design
