// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/qt/CommandLine.h"
#include "app/qt/QuitAfterFirstPaint.h"
#include "ui/artwork/Artwork.h"
#include "ui/qt/Unit1.h"
#include "ui/qt/entwurf/Entwurf.h"

int main(int argc, char* argv[]) {
  // --help, --version and unknown options are answered before any window
  // system is touched.
  const CommandLine commandLine = AnswerCommandLine(argc, argv);
  if (commandLine.status) return *commandLine.status;

  QApplication application(argc, argv);
  // The X11 window class, which the desktop entry's StartupWMClass names, so
  // that docks match the window to its menu entry whatever the program file
  // is called; Wayland uses the desktop file name.
  QApplication::setApplicationName(QStringLiteral("Tavelin"));
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tavelin.Tavelin"));
  if (commandLine.entwurf) {
    TEntwurf entwurf(commandLine.link);
    if (qEnvironmentVariableIsSet("TAVELIN_QUIT_WHEN_IDLE")) new QuitAfterFirstPaint(&entwurf);
    entwurf.show();
    return QApplication::exec();
  }
  TForm1 window;
  Form1 = &window;
  // Ctrl+E: an Entwurf window of its own for each press, closed with the
  // calculator at the latest.
  QObject::connect(&window, &TForm1::EntwurfRequested, &window, [&window](const QString& link) {
    auto* entwurf = new TEntwurf(link.toStdString(), &window);
    entwurf->setAttribute(Qt::WA_DeleteOnClose);
    entwurf->show();
  });
  if (qEnvironmentVariableIsSet("TAVELIN_QUIT_WHEN_IDLE")) new QuitAfterFirstPaint(&window);
  window.show();
  return QApplication::exec();
}
