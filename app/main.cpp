#include <QApplication>

#include "ui/Artwork.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tavelin.Tavelin"));
  TForm1 window;
  Form1 = &window;
  window.show();
  return QApplication::exec();
}
