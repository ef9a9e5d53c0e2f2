// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window with four controls, the yardstick for the program's
// start-up: it shows itself and ends as the program does when measured.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/qt/QuitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.setFixedSize(867, 614);
  (new QLabel(QStringLiteral("Induktivität:"), &window))->move(290, 392);
  (new QLineEdit(QStringLiteral("208n"), &window))->setGeometry(450, 387, 200, 26);
  (new QPushButton(QStringLiteral("CALC"), &window))->setGeometry(734, 416, 62, 78);
  (new QComboBox(&window))->addItems({"[OFF]", "GHz", "Mhz", "KHz", "Hz"});
  new QuitAfterFirstPaint(&window);
  window.show();
  return QApplication::exec();
}
