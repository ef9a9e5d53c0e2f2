// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/qt/CommandLine.h"
#include "app/qt/QuitAfterFirstPaint.h"
#include "ui/artwork/Artwork.h"
#include "ui/qt/Unit1.h"

int main(int argc, char* argv[]) {
  // --help, --version and unknown options are answered before any window
  // system is touched.
  if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;

  QApplication application(argc, argv);
  // The X11 window class, which the desktop entry's StartupWMClass names, so
  // that docks match the window to its menu entry whatever the program file
  // is called; Wayland uses the desktop file name.
  QApplication::setApplicationName(QStringLiteral("Tavelin"));
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tavelin.Tavelin"));
  TForm1 window;
  Form1 = &window;
  if (qEnvironmentVariableIsSet("TAVELIN_QUIT_WHEN_IDLE")) new QuitAfterFirstPaint(&window);
  window.show();
  return QApplication::exec();
}
