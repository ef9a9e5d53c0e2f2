// SPDX-License-Identifier: GPL-3.0-or-later
// Every text in the window stays readable whatever the desktop's theme: run
// once per theme (QT_QPA_PLATFORMTHEME, GTK_THEME), and with
// TAVELIN_APPLICATION_PALETTE=dark once with a dark palette set on the
// application, as KDE's colour schemes do. Measured from the rendered
// pixels: for each control that shows text, the contrast ratio between its
// background and its text (relative luminance as WCAG 2 defines it) must be
// at least 4.5 : 1, the AA level for normal text.
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

#include "tests/ui/window_support.h"
#include "ui/qt/Unit1.h"

namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
  return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
         0.0722 * Linear(qBlue(colour));
}

double ContrastRatio(QRgb a, QRgb b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

struct Measurement {
  QRgb background;
  QRgb text;
  double ratio;
};

// The background is the colour most pixels of `area` have; the text is the
// pixel that stands out most against it (the core of a glyph, not its
// anti-aliased edge).
Measurement Measure(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) std::tie(background, most) = std::pair(it.key(), it.value());
  Measurement measurement{background, background, 1};
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double ratio = ContrastRatio(background, it.key());
    if (ratio > measurement.ratio) measurement = {background, it.key(), ratio};
  }
  return measurement;
}

// Where a control draws its text, inside any frame or bevel it has.
QRect TextArea(QWidget* control) {
  if (auto* selector = qobject_cast<QComboBox*>(control))
    return selector->lineEdit()->geometry().translated(control->pos());
  if (qobject_cast<QLabel*>(control)) return control->geometry();
  return control->geometry().adjusted(4, 4, -4, -4);
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  QImage shown;

 private slots:
  void initTestCase() {
    if (qEnvironmentVariable("TAVELIN_APPLICATION_PALETTE") == QLatin1String("dark")) {
      // Light text on dark backgrounds, as in KDE's Breeze Dark scheme.
      const QColor text(0xFC, 0xFC, 0xFC);
      QPalette dark(text, QColor(0x31, 0x36, 0x3B), QColor(0x47, 0x50, 0x57),
                    QColor(0x1B, 0x1E, 0x20), QColor(0x2A, 0x2E, 0x32), text, Qt::white,
                    QColor(0x1B, 0x1E, 0x20), QColor(0x2A, 0x2E, 0x32));
      dark.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
      dark.setColor(QPalette::HighlightedText, text);
      QApplication::setPalette(dark);
    }
    QVERIFY(OpenWindow(form));
    // The whole text of each control in its plain colours: no selection.
    form->Edit1->deselect();
    form->Button1->setFocus();
    shown = form->grab().toImage();
    QCOMPARE(shown.size(), QSize(867, 614));
  }

  void cleanupTestCase() {
    form.reset();
    Form1 = nullptr;
  }

  void textIsReadable_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"Label1",  "Label2",  "Label3",    "Label4",   "Label5",  "Label7",  "Label8",
          "Label9",  "Label10", "Label11",   "Label12",  "Label13", "Label15", "Label16",
          "Edit1",   "Edit2",   "Edit3",     "Edit4",    "Edit5",   "Edit6",   "Edit7",
          "Button1", "Button2", "ComboBox1", "ComboBox2"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }

  void textIsReadable() {
    QFETCH(QString, name);
    auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    const Measurement measured = Measure(shown, TextArea(control));
    QVERIFY2(measured.ratio >= 4.5,
             qPrintable(QStringLiteral("text %1 on %2: %3 : 1")
                            .arg(QColor(measured.text).name(), QColor(measured.background).name())
                            .arg(measured.ratio, 0, 'f', 2)));
  }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
