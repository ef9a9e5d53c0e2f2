// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an Entwurf link's query: reading it, solving it, saying its
// status, drawing its chart's shapes and writing them as JSON ends, never crashes, and
// the link written reads back as the same link.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "ui/design/ChartDrawing.h"
#include "ui/design/DesignResult.h"
#include "ui/design/DesignView.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view query(reinterpret_cast<const char*>(data), size);
  using namespace tavelin::design;
  const LinkReading reading = ReadDesignLink(query);
  const DesignResult result = ComputeDesign(reading.state);
  if (!result.sweep) FUZZ_CHECK(result.solved == StatusText(result).empty());
  const std::string link = DesignLink(reading.state);
  FUZZ_CHECK(DesignLink(ReadDesignLink(link).state) == link);
  if (const std::optional<Chart> chart = DesignChart(reading.state, 600, 400))
    FUZZ_CHECK(ShapesJson(ChartShapes(*chart)).back() == ']');
  return 0;
}
