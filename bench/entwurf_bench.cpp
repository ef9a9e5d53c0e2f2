// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf window: opening it in a design's state against a bare Qt
// window with the same controls in the same layouts and nothing computed,
// and a keystroke in a field until the result, tables and chart are
// painted anew. Reported with the median of repetitions; the goals are at
// most 1.2 times the bare window to open and a median of 4 ms a keystroke.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>

#include "ui/qt/entwurf/Entwurf.h"

namespace {

constexpr const char* Link = "q=C&f=7,1M&L=10u&series=E12";

template <typename MakeWindow>
void OpenAndWaitIdle(benchmark::State& state, MakeWindow makeWindow) {
  for (auto _ : state) {
    auto window = makeWindow();
    window->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.get());
  }
}

void EntwurfWindow(benchmark::State& state) {
  OpenAndWaitIdle(state, [] { return std::make_unique<TEntwurf>(Link); });
}
BENCHMARK(EntwurfWindow)->Unit(benchmark::kMillisecond)->Repetitions(9);

QTableWidget* Table(int rows, int columns) {
  auto* table = new QTableWidget(rows, columns);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      table->setItem(row, column, new QTableWidgetItem(QStringLiteral("7.341 MHz")));
  return table;
}

QWidget* Hidden(QWidget* widget) {
  widget->hide();
  return widget;
}

// Every widget the Entwurf window makes, in the same layouts, those it
// hides for this design hidden, with the design's texts typed in; but
// nothing computed, and no chart painted.
std::unique_ptr<QWidget> BareEntwurf() {
  auto window = std::make_unique<QWidget>();
  auto* form = new QWidget;
  auto* formLayout = new QGridLayout(form);
  auto* questions = new QGroupBox(QStringLiteral("Gesucht"));
  auto* questionLayout = new QVBoxLayout(questions);
  auto* questionGroup = new QButtonGroup(window.get());
  for (int i = 0; i < 8; ++i) {
    auto* button = new QRadioButton(QStringLiteral("Kapazit\u00e4t C"));
    questionGroup->addButton(button);
    questionLayout->addWidget(button);
  }
  formLayout->addWidget(questions, 0, 0, 1, 2);
  auto* knowns = new QGroupBox(QStringLiteral("Bekannt"));
  auto* knownLayout = new QGridLayout(knowns);
  for (int i = 0; i < 8; ++i) {
    const bool shown = i < 2;
    auto* caption = new QLabel(QStringLiteral("Frequenz f"));
    auto* field = new QLineEdit(QStringLiteral("7,1M"));
    auto* unit = new QLabel(QStringLiteral("Hz"));
    auto* rejection = new QLabel;
    caption->setBuddy(field);
    for (QWidget* widget : {static_cast<QWidget*>(caption), static_cast<QWidget*>(field),
                            static_cast<QWidget*>(unit)}) {
      if (shown)
        knownLayout->addWidget(widget, 2 * i, knownLayout->count() % 3);
      else
        Hidden(widget);
    }
    Hidden(rejection);
  }
  formLayout->addWidget(knowns, 1, 0, 1, 2);
  auto* models = new QGroupBox(QStringLiteral("Spulenmodell"));
  auto* modelLayout = new QVBoxLayout(models);
  auto* modelGroup = new QButtonGroup(window.get());
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(QStringLiteral("Nagaoka"));
    modelGroup->addButton(button);
    modelLayout->addWidget(button);
  }
  formLayout->addWidget(Hidden(models), 2, 0, 1, 2);
  for (int i = 0; i < 2; ++i) {
    formLayout->addWidget(new QLabel(QStringLiteral("Normreihe")), 3 + i, 0);
    auto* choices = new QComboBox;
    choices->addItems({QStringLiteral("keine"), QStringLiteral("E3"), QStringLiteral("E6"),
                       QStringLiteral("E12"), QStringLiteral("E24"), QStringLiteral("E48"),
                       QStringLiteral("E96"), QStringLiteral("E192")});
    formLayout->addWidget(choices, 3 + i, 1);
  }
  auto* result = new QGroupBox(QStringLiteral("Ergebnis"));
  auto* resultLayout = new QVBoxLayout(result);
  resultLayout->addWidget(new QLabel);
  auto* values = new QWidget;
  auto* valueLayout = new QGridLayout(values);
  for (int i = 0; i < 12; ++i) {
    auto* caption = new QLabel(QStringLiteral("Gerundet"));
    auto* value = new QLineEdit(QStringLiteral("50.249 pF"));
    value->setReadOnly(true);
    valueLayout->addWidget(i < 5 ? caption : Hidden(caption), i, 0);
    valueLayout->addWidget(i < 5 ? value : Hidden(value), i, 1);
    if (i < 3) valueLayout->addWidget(new QPushButton(QStringLiteral("Kopieren")), i, 2);
  }
  resultLayout->addWidget(values);
  resultLayout->addWidget(Table(2, 4));
  resultLayout->addWidget(new QWidget, 1);  // where the chart is
  resultLayout->addWidget(new QLabel);
  resultLayout->addWidget(Table(37, 2));
  auto* sweep = new QGroupBox(QStringLiteral("Tabelle"));
  (new QVBoxLayout(sweep))->addWidget(Table(0, 0));
  resultLayout->addWidget(Hidden(sweep), 1);
  resultLayout->addWidget(Hidden(new QLabel));
  resultLayout->addStretch(0);
  auto* actions = new QHBoxLayout;
  actions->addWidget(new QPushButton(QStringLiteral("Link kopieren")));
  actions->addWidget(new QPushButton(QStringLiteral("CSV speichern\u2026")));
  actions->addStretch();
  resultLayout->addLayout(actions);
  auto* columns = new QWidget;
  auto* columnsLayout = new QHBoxLayout(columns);
  columnsLayout->addWidget(form, 0, Qt::AlignTop);
  columnsLayout->addWidget(result, 1);
  auto* scroll = new QScrollArea;
  scroll->setWidget(columns);
  scroll->setWidgetResizable(true);
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  window->resize(1040, 720);
  return window;
}

void BareWindow(benchmark::State& state) { OpenAndWaitIdle(state, BareEntwurf); }
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond)->Repetitions(9);

// Typing the frequency's second digit anew over the old one, alternating
// 7,1M and 7,2M: one keystroke until the window has painted what it changed.
void Keystroke(benchmark::State& state) {
  TEntwurf window(Link);
  window.show();
  QApplication::processEvents();
  auto* field = window.findChild<QLineEdit*>(QStringLiteral("known-f"));
  field->setFocus();
  bool second = false;
  for (auto _ : state) {
    field->setSelection(2, 1);
    QKeyEvent type(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                   second ? QStringLiteral("1") : QStringLiteral("2"));
    QApplication::sendEvent(field, &type);
    second = !second;
    QApplication::processEvents();
  }
}
BENCHMARK(Keystroke)->Unit(benchmark::kMillisecond)->Repetitions(9);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
