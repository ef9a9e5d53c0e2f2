// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon for the desktops:
//   export_icon SIZE FILE [SIZE FILE ...]   PNG files for the icon theme
//   export_icon --ico FILE                  a Windows icon of 16 to 256 pixels
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QtEndian>
#include <cstdio>

#include "ui/artwork/Artwork.h"

namespace {

QByteArray Png(const QIcon& icon, int size) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  icon.pixmap(size, size).save(&buffer, "PNG");
  return png;
}

template <typename Integer>
void Append(QByteArray& bytes, Integer value) {
  const Integer little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// An .ico file whose images are PNG files, as Windows reads them since Vista:
// a header, one directory entry per image, then the images.
bool WriteIco(const QIcon& icon, const QString& path) {
  const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};
  QByteArray header, images;
  Append<quint16>(header, 0);
  Append<quint16>(header, 1);  // an icon, not a cursor
  Append<quint16>(header, static_cast<quint16>(std::size(sizes)));
  const quint32 firstImage = 6 + 16 * std::size(sizes);
  for (const int size : sizes) {
    const QByteArray png = Png(icon, size);
    header.append(static_cast<char>(size == 256 ? 0 : size));  // 0 stands for 256
    header.append(static_cast<char>(size == 256 ? 0 : size));
    header.append(2, '\0');       // no palette, reserved
    Append<quint16>(header, 1);   // colour planes
    Append<quint16>(header, 32);  // bits per pixel
    Append<quint32>(header, static_cast<quint32>(png.size()));
    Append<quint32>(header, firstImage + static_cast<quint32>(images.size()));
    images += png;
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(header + images) == header.size() + images.size();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const QIcon icon = ProgramIcon();
  if (argc == 3 && QByteArray(argv[1]) == "--ico") {
    if (WriteIco(icon, QString::fromLocal8Bit(argv[2]))) return 0;
    std::fprintf(stderr, "export_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    const int size = QByteArray(argv[i]).toInt();
    if (size <= 0 || !icon.pixmap(size, size).save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
      std::fprintf(stderr, "export_icon: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
