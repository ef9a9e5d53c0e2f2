// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window (controls, artwork, start-up state, first
// show) against a bare Qt window with a few controls, in the same process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/qt/Unit1.h"

namespace {

template <typename MakeWindow>
void ShowAndWaitIdle(benchmark::State& state, MakeWindow makeWindow) {
  for (auto _ : state) {
    auto window = makeWindow();
    window->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.get());
  }
}

void MainWindow(benchmark::State& state) {
  ShowAndWaitIdle(state, [] { return std::make_unique<TForm1>(); });
}
BENCHMARK(MainWindow)->Unit(benchmark::kMillisecond);

void BareWindow(benchmark::State& state) {
  ShowAndWaitIdle(state, [] {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(867, 614);
    new QLineEdit(QStringLiteral("208n"), window.get());
    new QLabel(QStringLiteral("Induktivität:"), window.get());
    new QPushButton(QStringLiteral("CALC"), window.get());
    (new QComboBox(window.get()))->addItems({"[OFF]", "GHz", "Mhz"});
    return window;
  });
}
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
