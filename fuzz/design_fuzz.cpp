// SPDX-License-Identifier: GPL-3.0-or-later
// tavelin-calc's work through every backend, chosen by the fuzzer's data: any
// difference in result bits, failure, texts or messages stops the run.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tests/differential/cases.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const tavelin::probe::ChoiceSource choose = [&](std::uint64_t bound) {
    return provider.ConsumeIntegralInRange<std::uint64_t>(0, bound - 1);
  };
  const std::string difference = tavelin::probe::RunDesignCase(choose);
  if (!difference.empty()) std::fprintf(stderr, "backends differ: %s\n", difference.c_str());
  FUZZ_CHECK(difference.empty());
  return 0;
}
