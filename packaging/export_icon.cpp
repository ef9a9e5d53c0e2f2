// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as PNG files for the icon theme:
//   export_icon SIZE FILE [SIZE FILE ...]
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "ui/artwork/Artwork.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const QIcon icon = ProgramIcon();
  for (int i = 1; i + 1 < argc; i += 2) {
    const int size = QByteArray(argv[i]).toInt();
    if (size <= 0 || !icon.pixmap(size, size).save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
      std::fprintf(stderr, "export_icon: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
