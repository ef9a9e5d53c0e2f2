// SPDX-License-Identifier: GPL-3.0-or-later
// One row of each of the wound coil's questions as tavelin-calc computes
// it from field texts (reading, refusal, solving), and the functions the
// models spend their time in.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "core/bessel.h"
#include "core/design.h"
#include "core/helix.h"
#include "core/real_coil.h"
#include "core/skin_effect.h"

namespace tavelin {
namespace {

template <std::size_t Count>
void Row(benchmark::State& state, std::string_view command, CoilModel model,
         const std::array<std::string_view, Count>& texts) {
  const QuestionForm& form = *FindQuestion(command, model);
  fpu::Scope scope;
  for (auto _ : state) {
    Rejections rejections;
    const std::optional<Answer> knowns = ReadKnowns(form, texts, rejections);
    if (!knowns || RefusalOf(form, *knowns)) state.SkipWithError("refused");
    Answer answer = Solve(form, *knowns);
    if (RefusalOfSolved(form, answer)) state.SkipWithError("refused");
    benchmark::DoNotOptimize(answer);
  }
}

// 1.8 mm wire at a 2 mm pitch on a 20 mm former, at 10 MHz.
void QualityRow(benchmark::State& state) {
  Row<6>(state, "Q", CoilModel::Rosa, {"20m", "20m", "10", "1,8m", "10M", "1"});
}
BENCHMARK(QualityRow);

void SelfResonanceRow(benchmark::State& state) {
  Row<5>(state, "srf", CoilModel::Rosa, {"20m", "20m", "10", "1,8m", "1"});
}
BENCHMARK(SelfResonanceRow);

void RosaCoilRow(benchmark::State& state) {
  Row<4>(state, "coil", CoilModel::Rosa, {"20m", "20m", "10", "1,8m"});
}
BENCHMARK(RosaCoilRow);

void RosaTurnsRow(benchmark::State& state) {
  Row<4>(state, "N", CoilModel::Rosa, {"20m", "20m", "1,269u", "1,8m"});
}
BENCHMARK(RosaTurnsRow);

void RosaLengthRow(benchmark::State& state) {
  Row<4>(state, "l", CoilModel::Rosa, {"20m", "10", "1,269u", "1,8m"});
}
BENCHMARK(RosaLengthRow);

// Beyond p = D/10 the helix's integral: a coil, and the length for 1 uH,
// which searches the falling branch for the least inductance first.
void HelixCoilRow(benchmark::State& state) {
  Row<4>(state, "coil", CoilModel::Rosa, {"20m", "100m", "10", "1,8m"});
}
BENCHMARK(HelixCoilRow);

void HelixLengthRow(benchmark::State& state) {
  Row<4>(state, "l", CoilModel::Rosa, {"20m", "10", "1u", "1,8m"});
}
BENCHMARK(HelixLengthRow);

// The integral at p = D/2 for N turns: each turn near enough to be summed,
// the rest by Euler-Maclaurin.
void HelixInductanceOfTurns(benchmark::State& state) {
  fpu::Scope scope;
  const Extended turns = state.range(0);
  const WoundCoil coil{Extended(2) / 100, turns / 100, turns, Extended(18) / 10'000};
  for (auto _ : state) benchmark::DoNotOptimize(HelixInductance(coil));
}
BENCHMARK(HelixInductanceOfTurns)->Arg(10)->Arg(100)->Arg(1000)->Arg(100000);

void BesselProductsAt(benchmark::State& state) {
  fpu::Scope scope;
  const Extended x = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(ModifiedBesselProducts(x));
}
BENCHMARK(BesselProductsAt)->Arg(1)->Arg(10)->Arg(100);

void SkinEffectAt(benchmark::State& state) {
  fpu::Scope scope;
  const Extended q = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(RoundWireLossOf(q));
}
BENCHMARK(SkinEffectAt)->Arg(1)->Arg(20)->Arg(100);

}  // namespace
}  // namespace tavelin
