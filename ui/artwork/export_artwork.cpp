// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the window's artwork into files of raw 32-bit pixels (QImage's
// RGB32, row after row), built into the program so that it starts without
// painting and without decoding an image format:
//   export_artwork RATIO FILE [RATIO FILE ...]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ui/artwork/Artwork.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  for (int i = 1; i + 1 < argc; i += 2) {
    const qreal ratio = QByteArray(argv[i]).toDouble();
    const QImage image = ratio > 0 ? PaintArtwork(ratio) : QImage();
    QFile file(QString::fromLocal8Bit(argv[i + 1]));
    if (image.format() != QImage::Format_RGB32 || !file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes()) {
      std::fprintf(stderr, "export_artwork: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
