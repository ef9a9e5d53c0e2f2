// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/ArtworkPixmap.h"

#include <QResource>

#include "ui/artwork/Artwork.h"

namespace {

// The built-in pixels for `devicePixelRatio`, or a null pixmap. The image
// and then the pixmap keep the decompressed bytes instead of copying them.
QPixmap BuiltInArtwork(const QString& path, qreal devicePixelRatio) {
  const QSize size = ArtworkSize * devicePixelRatio;
  auto* pixels = new QByteArray(QResource(path).uncompressedData());
  if (pixels->size() != qsizetype{4} * size.width() * size.height()) {
    delete pixels;
    return {};
  }
  QImage image(
      reinterpret_cast<uchar*>(pixels->data()), size.width(), size.height(), 4 * size.width(),
      QImage::Format_RGB32, [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, pixels);
  image.setDevicePixelRatio(devicePixelRatio);
  return QPixmap::fromImage(std::move(image));
}

}  // namespace

QPixmap ArtworkPixmap(qreal devicePixelRatio) {
  QPixmap pixmap;
  if (devicePixelRatio == 1)
    pixmap = BuiltInArtwork(QStringLiteral(":/artwork/artwork.rgb32"), 1);
  else if (devicePixelRatio == 2)
    pixmap = BuiltInArtwork(QStringLiteral(":/artwork/artwork@2x.rgb32"), 2);
  if (pixmap.isNull()) pixmap = QPixmap::fromImage(PaintArtwork(devicePixelRatio));
  return pixmap;
}
