// SPDX-License-Identifier: GPL-3.0-or-later
// Every backend built here against the exact reference, on work chosen by
// the fuzzer's data: any difference in digits, bits, messages or failure
// stops the run.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tests/differential/reference_cases.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const tavelin::probe::ChoiceSource choose = [&](std::uint64_t bound) {
    return provider.ConsumeIntegralInRange<std::uint64_t>(0, bound - 1);
  };
  const std::string difference = tavelin::probe::RunReferenceCase(choose);
  if (!difference.empty())
    std::fprintf(stderr, "differs from the reference: %s\n", difference.c_str());
  FUZZ_CHECK(difference.empty());
  return 0;
}
