// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen scaled to 200 % (run with QT_SCALE_FACTOR=2): same
// logical layout, artwork painted at twice the pixels instead of stretched.
#include <QTest>

#include "ui/Unit1.h"

class ScaledWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void artworkIsPaintedAtTheDevicePixelRatio() {
    TForm1 form;
    Form1 = &form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), 2.0);

    const QPixmap artwork = form.Image2->pixmap();
    QCOMPARE(artwork.devicePixelRatio(), 2.0);
    QCOMPARE(artwork.deviceIndependentSize(), QSizeF(867, 612));
    QCOMPARE(artwork.size(), QSize(1734, 1224));
    QCOMPARE(form.size(), QSize(867, 614));
    QCOMPARE(form.Edit1->geometry(), QRect(450, 387, 200, 26));

    // The panel colour fills whole device pixels, not a blend of neighbours.
    const QImage pixels = artwork.toImage();
    QCOMPARE(pixels.pixelColor(2 * 700, 2 * 300), QColor(0xF7, 0xF4, 0xF0));
    QCOMPARE(pixels.pixelColor(2 * 261, 2 * 200), QColor(0xE8, 0xE6, 0xCC));
    QCOMPARE(pixels.pixelColor(2 * 261 + 1, 2 * 200), QColor(0xE8, 0xE6, 0xCC));
    Form1 = nullptr;
  }
};

QTEST_MAIN(ScaledWindowTest)
#include "scaled_window_test.moc"
