// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/CommandLine.h"
#include "ui/Artwork.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
  // --help, --version and unknown options are answered before any window
  // system is touched.
  if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;

  QApplication application(argc, argv);
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tavelin.Tavelin"));
  TForm1 window;
  Form1 = &window;
  window.show();
  return QApplication::exec();
}
