// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ArtworkPixmap.h"

#include <QResource>
#include <cstring>

#include "ui/Artwork.h"

namespace {

// The built-in pixels for `devicePixelRatio`, or a null pixmap.
QPixmap BuiltInArtwork(const QString& path, qreal devicePixelRatio) {
  const QResource resource(path);
  const QByteArray pixels = resource.isValid() ? resource.uncompressedData() : QByteArray();
  QImage image(ArtworkSize * devicePixelRatio, QImage::Format_RGB32);
  // Guards the memcpy below: the data must fill the image exactly. A missing resource gives an
  // empty array, fails this test too and yields the null pixmap.
  if (pixels.size() != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
  // Makes the enlarged image count as its logical size, so it still fits the label.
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
  // Reached for other ratios, such as 1.5, and when the built-in pixels could not be used.
  if (pixmap.isNull()) pixmap = QPixmap::fromImage(PaintArtwork(devicePixelRatio));
  return pixmap;
}
