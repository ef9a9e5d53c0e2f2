// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the window's artwork at build time, so that the programs start
// without painting it:
//   export_artwork RATIO FILE [RATIO FILE ...]
// A FILE ending in .rle gets the pixels run-length encoded for the Win32
// window's resources (see WriteRuns), one ending in .png a PNG file for the
// web page, compressed as far as it goes; any other gets raw 32-bit pixels
// (QImage's RGB32, row after row), which the Qt window builds in and shows
// without decoding.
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

// The artwork is mostly even surfaces: runs of equal pixels make it about
// twenty times smaller than a bitmap. The format: "TAVRLE1", then width and
// height as 32-bit little-endian numbers, then for each run of up to 255
// equal pixels (rows top to bottom, each left to right) its length and the
// pixel's blue, green and red.
bool WriteRuns(const QImage& image, const QString& path) {
  QByteArray bytes("TAVRLE1");
  for (const quint32 size : {quint32(image.width()), quint32(image.height())})
    for (int shift = 0; shift < 32; shift += 8) bytes.append(char((size >> shift) & 0xFF));
  const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
  const qsizetype count = qsizetype{image.width()} * image.height();
  for (qsizetype i = 0; i < count;) {
    qsizetype run = 1;
    while (i + run < count && run < 255 && pixels[i + run] == pixels[i]) ++run;
    bytes.append(char(run));
    bytes.append(char(qBlue(pixels[i])));
    bytes.append(char(qGreen(pixels[i])));
    bytes.append(char(qRed(pixels[i])));
    i += run;
  }
  QFile file(path);
  return image.format() == QImage::Format_RGB32 &&
         image.bytesPerLine() == 4 * qsizetype{image.width()} && file.open(QIODevice::WriteOnly) &&
         file.write(bytes) == bytes.size();
}

bool Write(const QImage& image, const QString& path) {
  if (path.endsWith(QLatin1String(".rle"))) return WriteRuns(image, path);
  if (path.endsWith(QLatin1String(".png"))) return image.save(path, "PNG", 0);
  return WriteRaw(image, path);
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  for (int i = 1; i + 1 < argc; i += 2) {
    const qreal ratio = QByteArray(argv[i]).toDouble();
    const QImage image = ratio > 0 ? PaintArtwork(ratio) : QImage();
    const QString path = QString::fromLocal8Bit(argv[i + 1]);
    const bool written = !image.isNull() && Write(image, path);
    if (!written) {
      std::fprintf(stderr, "export_artwork: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
