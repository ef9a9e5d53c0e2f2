// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a scaled screen (run with QT_SCALE_FACTOR set): same logical
// layout, artwork at the device pixel ratio instead of stretched, and pixel
// for pixel what the painter paints at that ratio.
#include <QTest>

#include "ui/artwork/Artwork.h"
#include "ui/qt/Unit1.h"

class ScaledWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void artworkIsPaintedAtTheDevicePixelRatio() {
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    TForm1 form;
    Form1 = &form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), ratio);

    const QPixmap artwork = form.Image2->pixmap();
    QCOMPARE(artwork.devicePixelRatio(), ratio);
    QCOMPARE(artwork.deviceIndependentSize().toSize(), QSize(867, 612));
    QCOMPARE(artwork.size(), QSize(867, 612) * ratio);
    QCOMPARE(form.size(), QSize(867, 614));
    QCOMPARE(form.Edit1->geometry(), QRect(450, 387, 200, 26));

    const QImage pixels = artwork.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(pixels, PaintArtwork(ratio));
    // The panel colour fills whole device pixels, not a blend of neighbours.
    QCOMPARE(pixels.pixelColor(QPoint(700, 300) * ratio), QColor(0xF7, 0xF4, 0xF0));
    QCOMPARE(pixels.pixelColor(QPoint(261, 200) * ratio), QColor(0xE8, 0xE6, 0xCC));
    Form1 = nullptr;
  }
};

QTEST_MAIN(ScaledWindowTest)
#include "scaled_window_test.moc"
