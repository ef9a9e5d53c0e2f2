// ParseDecimal against strtold and FormatFixed against snprintf("%.12Lf"),
// on the same short inputs a user types and the calculators write.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "core/decimal.h"

namespace {

using tavelin::Extended;

constexpr std::array<const char*, 8> Texts = {"208", "16",  "10",    "12",
                                              "5",   "2.2", "4.7e3", "87242574.469437922"};

constexpr std::array<Extended, 8> Values = {87242574.469437922089L,
                                            2.0833333333333333e-7L,
                                            0.087243L,
                                            87.243L,
                                            208.333L,
                                            250000000.0L,
                                            1.5L,
                                            9.9995L};

void ParseDecimal(benchmark::State& state) {
  for (auto _ : state)
    for (const char* text : Texts) benchmark::DoNotOptimize(tavelin::ParseDecimal(text));
}
BENCHMARK(ParseDecimal);

void Strtold(benchmark::State& state) {
  for (auto _ : state)
    for (const char* text : Texts) benchmark::DoNotOptimize(std::strtold(text, nullptr));
}
BENCHMARK(Strtold);

void FormatFixed(benchmark::State& state) {
  for (auto _ : state)
    for (const Extended value : Values) benchmark::DoNotOptimize(tavelin::FormatFixed(value, 12));
}
BENCHMARK(FormatFixed);

void Snprintf(benchmark::State& state) {
  char text[64];
  for (auto _ : state)
    for (const Extended value : Values) {
      std::snprintf(text, sizeof text, "%.12Lf", value);
      benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(Snprintf);

}  // namespace

namespace {

// The cost of a failure check next to the arithmetic it guards: a chain of
// dependent products, once plain and once with every product checked.
constexpr int ChainLength = 64;

void PlainProducts(benchmark::State& state) {
  Extended factor = 1.0000001L;
  benchmark::DoNotOptimize(factor);
  for (auto _ : state) {
    Extended value = 1;
    for (int i = 0; i < ChainLength; ++i) value *= factor;
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(PlainProducts);

void CheckedProducts(benchmark::State& state) {
  Extended factor = 1.0000001L;
  benchmark::DoNotOptimize(factor);
  for (auto _ : state) {
    Extended value = 1;
    for (int i = 0; i < ChainLength; ++i) value = tavelin::fpu::Checked(value * factor);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(CheckedProducts);

}  // namespace
