// SPDX-License-Identifier: GPL-3.0-or-later
// How a row is written in each output format.
//   text: the result as the window shows it, rescaled ("1.565 MHz") or raw
//         ("87242574.469437922100"), then the standard values, and before
//         it the knowns that came from ranges;
//   tsv, csv: a header of quantity names, then every known and unknown in
//         base units, nothing lost ("2.2e-9"), and an error column;
//   json: one object per line, the same values as strings.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/cli/Invocation.h"

namespace tavelin::calc {

struct RowOutcome {
  std::span<const std::string_view> texts;  // the knowns' field texts
  std::array<bool, Rows::MaxKnowns> fromRange{};
  const Answer* answer = nullptr;  // when the row was computed
  std::optional<StandardValues> standard;
  std::string failure;  // why the row was not computed
  // Stopped by a floating-point failure, which the text shows as the
  // window's error box does; any other row that fails shows "Error".
  bool floatingPointFailure = false;
};

class RowWriter {
 public:
  virtual ~RowWriter() = default;
  // What comes before the first row.
  virtual void Header(std::string& /*out*/) const {}
  // Appends a computed row; throws FloatingPointFailure where rescaling
  // overflows, having appended part of it.
  virtual void Computed(const RowOutcome& row, std::string& out) const = 0;
  // Appends a row that was not computed.
  virtual void Failed(const RowOutcome& row, std::string& out) const = 0;
};

std::unique_ptr<RowWriter> WriterFor(const Invocation& invocation);

}  // namespace tavelin::calc
