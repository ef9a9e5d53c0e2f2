// SPDX-License-Identifier: GPL-3.0-or-later
// ParseDecimal against strtold and FormatFixed against snprintf("%.12Lf"),
// on the same short inputs a user types and the calculators write, and one
// whole CALC of the resonance section.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/calculators.h"
#include "core/decimal.h"

namespace {

using tavelin::Extended;

constexpr std::array<const char*, 8> Texts = {"208", "16",  "10",    "12",
                                              "5",   "2.2", "4.7e3", "87242574.469437922"};

// What the calculators write: results and rescaled results.
constexpr std::array<const char*, 8> ResultTexts = {"87242574.469437922089",
                                                    "2.0833333333333333e-7",
                                                    "0.087243",
                                                    "87.243",
                                                    "208.333",
                                                    "250000000",
                                                    "1.5",
                                                    "9.9995"};

std::vector<Extended> ResultValues() {
  std::vector<Extended> values;
  for (const char* text : ResultTexts) values.push_back(tavelin::ParseDecimal(text).value);
  return values;
}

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
  const std::vector<Extended> values = ResultValues();
  for (auto _ : state)
    for (const Extended value : values) benchmark::DoNotOptimize(tavelin::FormatFixed(value, 12));
}
BENCHMARK(FormatFixed);

void Snprintf(benchmark::State& state) {
  std::vector<long double> values;
  for (const char* text : ResultTexts) values.push_back(std::strtold(text, nullptr));
  char text[64];
  for (auto _ : state)
    for (const long double value : values) {
      std::snprintf(text, sizeof text, "%.12Lf", value);
      benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(Snprintf);

// Two reads, the formula and both result texts, as a click on CALC.
void Calculate(benchmark::State& state) {
  Extended lastFrequency = tavelin::StartFrequency;
  std::string shown;
  const tavelin::TextFunction setResult = [&](const std::string& text) { shown = text; };
  const tavelin::MessageFunction showMessage = [](const std::string&) {};
  for (auto _ : state) {
    tavelin::CalculateFrequency("208n", "16p", 2, lastFrequency, setResult, showMessage);
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(Calculate);

// The cost of a failure check next to the arithmetic it guards: a chain of
// dependent products, once plain and once with every product checked.
constexpr int ChainLength = 64;

void PlainProducts(benchmark::State& state) {
  tavelin::fpu::Scope scope;
  Extended factor = tavelin::ParseDecimal("1.0000001").value;
  for (auto _ : state) {
    Extended value = 1;
    for (int i = 0; i < ChainLength; ++i) value = value * factor;
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(PlainProducts);

void CheckedProducts(benchmark::State& state) {
  tavelin::fpu::Scope scope;
  Extended factor = tavelin::ParseDecimal("1.0000001").value;
  for (auto _ : state) {
    Extended value = 1;
    for (int i = 0; i < ChainLength; ++i) value = tavelin::fpu::Checked(value * factor);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(CheckedProducts);

}  // namespace
