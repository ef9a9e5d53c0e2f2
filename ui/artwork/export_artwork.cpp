// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the window's artwork at build time, so that the programs start
// without painting it:
//   export_artwork RATIO FILE [RATIO FILE ...]
// A FILE ending in .bmp gets a 24-bit Windows bitmap, for the Win32
// window's resources; any other gets raw 32-bit pixels (QImage's RGB32, row
// after row), which the Qt window builds in and shows without decoding.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ui/artwork/Artwork.h"

namespace {

bool WriteRaw(const QImage& image, const QString& path) {
  QFile file(path);
  return image.format() == QImage::Format_RGB32 && file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
             image.sizeInBytes();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  for (int i = 1; i + 1 < argc; i += 2) {
    const qreal ratio = QByteArray(argv[i]).toDouble();
    const QImage image = ratio > 0 ? PaintArtwork(ratio) : QImage();
    const QString path = QString::fromLocal8Bit(argv[i + 1]);
    const bool written =
        !image.isNull() && (path.endsWith(QLatin1String(".bmp"))
                                ? image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")
                                : WriteRaw(image, path));
    if (!written) {
      std::fprintf(stderr, "export_artwork: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
