// SPDX-License-Identifier: GPL-3.0-or-later
// A design's table: its knowns taken as tavelin-calc takes them, ranges
// over a series ("1n..10n@E12") walked, each row computed by the core's
// row pipeline and written by its table writer. What the windows and the
// page show of a sweep, and the CSV file they save, are these rows.
#pragma once

#include <string>
#include <vector>

#include "ui/design/DesignLink.h"

namespace tavelin::design {

struct SweepTable {
  std::vector<std::string> columns;             // tavelin-calc's csv header
  std::vector<std::vector<std::string>> rows;   // each row's fields in them
  // Why the design's knowns cannot be taken (tavelin-calc's usage error,
  // such as a reversed range); there are no rows then.
  std::string problem;
};

// The design's rows, with the columns of tavelin-calc --format=csv.
//   q=C&f=1M..10M@E6&L=10u -> columns f L C Z0 X error, six rows
SweepTable DesignSweep(const DesignState& state);

// What tavelin-calc --format=csv writes for the design, byte for byte;
// empty where its knowns cannot be taken.
std::string DesignCsv(const DesignState& state);

}  // namespace tavelin::design
