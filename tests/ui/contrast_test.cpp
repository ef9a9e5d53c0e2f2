// SPDX-License-Identifier: GPL-3.0-or-later
// Every text in the window stays readable whatever the desktop's theme: run
// once per theme (QT_QPA_PLATFORMTHEME, GTK_THEME), and with
// TAVELIN_APPLICATION_PALETTE=dark once with a dark palette set on the
// application, as KDE's colour schemes do. Measured from the rendered
// pixels: for each control that shows text, the contrast ratio between its
// background and its text (relative luminance as WCAG 2 defines it) must be
// at least 4.5 : 1, the AA level for normal text.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/ui/contrast_support.h"
#include "tests/ui/window_support.h"
#include "ui/qt/Unit1.h"

namespace {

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
    UseDarkApplicationPaletteIfAsked();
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
