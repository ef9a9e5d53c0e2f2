// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "tests/ui/window_support.h"
#include "ui/artwork/Artwork.h"
#include "ui/qt/MessageBoxes.h"
#include "ui/qt/Unit1.h"

// Drives the main window with key and mouse events and compares what its controls, its artwork and
// its message boxes then show. Qt Test calls `init` and `cleanup` around each test and each data
// row, so every case starts from a new window with the start-up texts and an empty list of boxes.
// A slot ending in `_data` supplies the rows for the slot it is named after. A click returns after
// its modal boxes have been closed, so a test can read `closer->boxes` on the next line. Many
// expected values build on the start-up inputs 208n, 16p, 10m, 12m and 5; changing those changes
// results throughout.
class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  std::unique_ptr<ModalBoxCloser> closer;  // records and closes every box that opens

  // The name must be that of an existing line edit: otherwise this returns null, and the callers
  // use the result without a check.
  QLineEdit* Edit(const QString& name) const { return form->findChild<QLineEdit*>(name); }

 private slots:
  void init() {
    // The closer comes first, so its timer is already running while OpenWindow waits for the
    // window to become active.
    closer = std::make_unique<ModalBoxCloser>();
    QVERIFY(OpenWindow(form));
  }

  void cleanup() {
    closer.reset();
    form.reset();
    // OpenWindow pointed this global at the window that has just been destroyed.
    Form1 = nullptr;
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // A widget left behind is reported by the test that left it, not by a later one.
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
  }

  void startUpState() {
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Tavelin"));
    QCOMPARE(form->size(), QSize(867, 614));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(form->palette().color(QPalette::Window), QColor(0xF8, 0xF8, 0xF1));

    const QStringList texts = {"208n", "16p", "87.243 MHz", "10m", "12m", "5", "0.208 uH"};
    for (int i = 0; i < texts.size(); ++i)
      QCOMPARE(Edit(QStringLiteral("Edit%1").arg(i + 1))->text(), texts[i]);
    // The entry is spelt "Mhz" while the result field shows "MHz"; both spellings are expected as
    // they stand.
    QCOMPARE(form->ComboBox1->currentText(), QStringLiteral("Mhz"));
    QCOMPARE(form->ComboBox1->currentIndex(), 2);
    QCOMPARE(form->ComboBox2->currentText(), QStringLiteral("uH"));
    QCOMPARE(form->ComboBox2->currentIndex(), 3);
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QCOMPARE(form->Edit1->selectedText(), QStringLiteral("208n"));
    // Counted in device pixels, so this holds at a pixel ratio of 1. The picture is two pixels
    // shorter than the window.
    QCOMPARE(form->Image2->pixmap().size(), QSize(867, 612));
    QCOMPARE(form->Edit3->palette().color(QPalette::Base), QColor(0xEE, 0xFD, 0xC1));
    QCOMPARE(form->Edit7->palette().color(QPalette::Base), QColor(0xEE, 0xFD, 0xC1));
    // The default limit of a QLineEdit is 32767 characters, which would cut the longest texts that
    // are typed into the fields.
    QVERIFY(form->Edit1->maxLength() > 100000);
  }

  void artworkIsWhatThePainterPaints() {
    const QImage shown = form->Image2->pixmap().toImage();
    // QImage compares the format as well as the pixels, so the shown picture is brought to RGB32
    // before the comparison.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), PaintArtwork(1));
  }

  void artworkColoursAndPlaces() {
    const QImage artwork = form->Image2->pixmap().toImage();
    QCOMPARE(artwork.size(), QSize(867, 612));
    // The points sit on both sides of the panel's edges: 262 and 831 across, 31 and 566 down are
    // still panel, while 261, 832, 30 and 567 are border. The inside is therefore 570 by 536
    // pixels, and a shift by one pixel in either direction fails.
    const QList<QPair<QPoint, QColor>> pixels = {
        {{5, 5}, QColor(0xEF, 0xEF, 0xEF)},      // surround
        {{30, 580}, Qt::white},                  // sheet
        {{700, 300}, QColor(0xF7, 0xF4, 0xF0)},  // panel
        {{262, 31}, QColor(0xF7, 0xF4, 0xF0)},
        {{831, 566}, QColor(0xF7, 0xF4, 0xF0)},
        {{261, 200}, QColor(0xE8, 0xE6, 0xCC)},  // panel border
        {{832, 200}, QColor(0xE8, 0xE6, 0xCC)},
        {{500, 30}, QColor(0xE8, 0xE6, 0xCC)},
        {{500, 567}, QColor(0xE8, 0xE6, 0xCC)},
        {{500, 316}, QColor(0x40, 0x40, 0x40)},  // rule between the sections
    };
    for (const auto& [place, colour] : pixels) QCOMPARE(artwork.pixelColor(place), colour);
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The values must be streamed in the order in which the columns were added. Captions go
    // through UTF-8 because of the umlauts.
    const auto row = [](const char* name, const char* kind, QRect geometry, const char* caption) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << geometry
                          << QString::fromUtf8(caption);
    };
    // The caption is compared for labels and buttons only; for a line edit or a selector the empty
    // string is a filler.
    row("Image2", "QLabel", {0, 0, 867, 612}, "");
    row("Label1", "QLabel", {290, 392, 81, 20}, "Induktivität:");
    row("Label2", "QLabel", {290, 431, 71, 20}, "Kapazität:");
    row("Label3", "QLabel", {290, 474, 72, 20}, "Frequenz:");
    row("Label4", "QLabel", {656, 392, 10, 18}, "H");
    row("Label5", "QLabel", {656, 431, 10, 18}, "F");
    row("Label7", "QLabel", {290, 99, 99, 20}, "Durchmesser:");
    row("Label8", "QLabel", {290, 138, 49, 20}, "Länge:");
    row("Label9", "QLabel", {290, 177, 85, 20}, "Windungen:");
    row("Label10", "QLabel", {656, 98, 10, 18}, "m");
    row("Label11", "QLabel", {656, 137, 10, 18}, "m");
    row("Label12", "QLabel", {656, 176, 30, 18}, "Wnd");
    row("Label13", "QLabel", {290, 221, 81, 20}, "Induktivität:");
    row("Label15", "QLabel", {290, 261, 88, 20}, "Multiplikator:");
    row("Label16", "QLabel", {290, 511, 88, 20}, "Multiplikator:");
    row("Edit1", "QLineEdit", {450, 387, 200, 26}, "");
    row("Edit2", "QLineEdit", {450, 426, 200, 26}, "");
    row("Edit3", "QLineEdit", {450, 471, 200, 26}, "");
    row("Button1", "QPushButton", {734, 416, 62, 78}, "CALC");
    row("ComboBox1", "QComboBox", {450, 508, 199, 26}, "");
    row("Edit4", "QLineEdit", {450, 94, 200, 26}, "");
    row("Edit5", "QLineEdit", {450, 133, 200, 26}, "");
    row("Edit6", "QLineEdit", {450, 172, 200, 26}, "");
    row("Button2", "QPushButton", {734, 138, 70, 78}, "CALC");
    row("ComboBox2", "QComboBox", {449, 259, 199, 26}, "");
    row("Edit7", "QLineEdit", {450, 223, 200, 26}, "");
  }

  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // Being a direct child of the window makes the geometry below relative to the window's own
    // corner.
    QCOMPARE(control->parentWidget(), form.get());
    // Compares the exact class name, so a control of a derived class with its own Q_OBJECT would
    // fail here, although qobject_cast would accept it.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->geometry(), geometry);
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), caption);
      // In a dialog, a default button is clicked by Enter from a field, and Enter must not
      // calculate.
      QVERIFY(!button->isDefault());
    }
  }

  void selectorEntries() {
    auto entries = [](QComboBox* selector) {
      QStringList texts;
      for (int i = 0; i < selector->count(); ++i) texts << selector->itemText(i);
      return texts;
    };
    // The order matters as well as the words, because other tests choose entries by index: 0 is
    // [OFF] in both, 2 is Mhz in the first and nH in the second.
    QCOMPARE(entries(form->ComboBox1), QStringList({"[OFF]", "GHz", "Mhz", "KHz", "Hz"}));
    QCOMPARE(entries(form->ComboBox2), QStringList({"[OFF]", "pH", "nH", "uH", "mH", "H"}));
  }

  void everyControlIsDescribedForScreenReaders() {
    const QList<QWidget*> controls = {form->Edit1,     form->Edit2,     form->Edit3, form->Button1,
                                      form->ComboBox1, form->Edit4,     form->Edit5, form->Edit6,
                                      form->Button2,   form->ComboBox2, form->Edit7};
    QStringList names;
    for (QWidget* control : controls) {
      QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
      QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
      names << control->accessibleName();
    }
    // removeDuplicates returns how many entries it removed, so 0 means that all names differ. The
    // two buttons both say CALC and can be told apart by these names alone.
    QCOMPARE(names.removeDuplicates(), 0);
    QCOMPARE(form->Edit1->accessibleName(), QStringLiteral("Induktivität in Henry"));
    // A button's name starts with the word on it, as on the page.
    QCOMPARE(form->Button1->accessibleName(), QStringLiteral("CALC Frequenz berechnen"));
    // The artwork is read out as its formulas.
    QCOMPARE(form->Image2->accessibleName(), QStringLiteral("Zeichnungen und Formeln"));
    for (const char* formula :
         {"L = μ0 · n² · A / l", "L = 1 nH · n² · (D²/mm²) / (l/mm)", "f = 1 / (2π · √(L · C))"})
      QVERIFY2(form->Image2->accessibleDescription().contains(QString::fromUtf8(formula)), formula);
    for (QLineEdit* input : {form->Edit1, form->Edit2, form->Edit4, form->Edit5, form->Edit6})
      QVERIFY(input->toolTip().contains(QStringLiteral("4k7")));

    // The pairs do not follow the numbering: Label16 belongs to the first selector and Label15 to
    // the second.
    const QList<QPair<QLabel*, QWidget*>> buddies = {
        {form->Label1, form->Edit1},     {form->Label2, form->Edit2},
        {form->Label3, form->Edit3},     {form->Label16, form->ComboBox1},
        {form->Label7, form->Edit4},     {form->Label8, form->Edit5},
        {form->Label9, form->Edit6},     {form->Label13, form->Edit7},
        {form->Label15, form->ComboBox2}};
    for (const auto& [caption, control] : buddies) QCOMPARE(caption->buddy(), control);
  }

  // A row lists only the fields it changes; the others keep their start-up text, so an empty list
  // calculates with the inputs as they are.
  void calculate_data() {
    QTest::addColumn<QStringList>("fields");  // field name, text, field name, text, ...
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("resultField");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("resonance at start") << QStringList{} << "Button1" << "Edit3" << "87.243 MHz";
    // A prefix can stand in place of the decimal point and a comma can serve as one: 2n2 is 2.2n
    // and 4,7p is 4.7p.
    QTest::newRow("resonance 2n2 4,7p")
        << QStringList{"Edit1", "2n2", "Edit2", "4,7p"} << "Button1" << "Edit3" << "1565.164 MHz";
    // 1e6000 is too large to hold and counts as infinite without a message; dividing by it gives
    // 0.
    QTest::newRow("resonance infinite L")
        << QStringList{"Edit1", "1e6000"} << "Button1" << "Edit3" << "0.000 MHz";
    QTest::newRow("coil at start") << QStringList{} << "Button2" << "Edit7" << "0.208 uH";
    // 1 nH · 100² · 50² / 100 = 250,000 nH, which is 250 uH.
    QTest::newRow("coil 50m 100m 100")
        << QStringList{"Edit4", "50m", "Edit5", "100m", "Edit6", "100"} << "Button2" << "Edit7"
        << "250.000 uH";
    // The length enters as a plain divisor, so its sign passes to the result instead of being
    // rejected.
    QTest::newRow("coil negative length")
        << QStringList{"Edit5", "-12m"} << "Button2" << "Edit7" << "-0.208 uH";
    QTest::newRow("coil infinite turns")
        << QStringList{"Edit6", "1e6000"} << "Button2" << "Edit7" << "+Inf uH";
    // clang-format on
  }

  void calculate() {
    QFETCH(QStringList, fields);
    QFETCH(QString, button);
    QFETCH(QString, resultField);
    QFETCH(QString, result);
    // Takes the list in pairs of name and text; a last name without a text would be skipped.
    for (int i = 0; i + 1 < fields.size(); i += 2) Type(Edit(fields[i]), fields[i + 1]);
    QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(Edit(resultField)->text(), result);
    // Infinite and negative results count as results here and must not open a box.
    QVERIFY(closer->boxes.isEmpty());
  }

  // With [OFF] the field shows the result in the base unit, with 12 decimals and no unit. Setting
  // the index writes nothing to the field; the click does.
  void rawResultWithSelectorOff() {
    form->ComboBox1->setCurrentIndex(0);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->Edit3->text(), QStringLiteral("87242574.469437922100"));
    form->ComboBox2->setCurrentIndex(0);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(form->Edit7->text(), QStringLiteral("0.000000208333"));
  }

  // The number in brackets is the place of the offending character, counted from 1. An empty field
  // gives 1, and in "10 p" the space is the third character. The second field is checked even
  // though the first was rejected, so two boxes come, in the order of the fields.
  void rejectedFieldsShowMessagesThenError() {
    Type(form->Edit1, "");
    Type(form->Edit2, "10 p");
    // Escape has to dismiss a box just as Enter does, which the other tests use.
    closer->closeKey = Qt::Key_Escape;
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(closer->boxes.size(), 2);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("Error, invalid input data [1] !"));
    QCOMPARE(closer->boxes[1].text, QStringLiteral("Error, invalid input data [3] !"));
    QCOMPARE(closer->boxes[0].title, ApplicationTitle());
    QCOMPARE(closer->boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(closer->boxes[0].buttons, QStringList{"OK"});
    // Modal to the window, for the window system too, yet centred on the screen.
    QCOMPARE(closer->boxes[0].transientParent, form->windowHandle());
    const QPoint offCentre =
        closer->boxes[0].geometry.center() - form->screen()->availableGeometry().center();
    // One pixel is allowed because the centre of a rectangle with an even side is rounded to a
    // whole pixel.
    QVERIFY2(offCentre.manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(form->Edit3->text(), QStringLiteral("Error"));
  }

  // The digit is accepted and the character after it, at place 2, is the one reported. The further
  // foreign characters add no box of their own.
  void nonAsciiCharactersAreRejectedWhereTheyStand() {
    Type(form->Edit6, QString::fromUtf8("5µ€\U0001F600x"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(closer->boxes.size(), 1);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("Error, invalid input data [2] !"));
    QCOMPARE(form->Edit7->text(), QStringLiteral("Error"));
  }

  // A negative inductance parses well, but its product with the capacitance has no real square
  // root. That is a failure of the calculation, not of the input: one Critical box appears and the
  // result field keeps its text instead of showing "Error".
  void floatingPointFailureShowsErrorBoxAndKeepsFields() {
    Type(form->Edit1, "-208n");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(closer->boxes.size(), 1);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("Ungültige Gleitkommaoperation."));
    QCOMPARE(closer->boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(closer->boxes[0].title, ApplicationTitle());
    QCOMPARE(closer->boxes[0].buttons, QStringList{"OK"});
    QCOMPARE(closer->boxes[0].transientParent, form->windowHandle());
    QCOMPARE(form->Edit3->text(), QStringLiteral("87.243 MHz"));

    // The stored result is untouched and the next calculation starts clean.
    form->ComboBox1->setCurrentIndex(0);
    // Down from entry 0 lands on GHz. Unlike setCurrentIndex, the key counts as the user's choice
    // and rescales the field: 87.243 MHz becomes 0.087 GHz.
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);
    QCOMPARE(form->Edit3->text(), QStringLiteral("0.087 GHz"));
    Type(form->Edit1, "208n");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // The selector still stands on GHz, so the new result appears in that unit, and the number of
    // boxes has not grown.
    QCOMPARE(form->Edit3->text(), QStringLiteral("0.087 GHz"));
    QCOMPARE(closer->boxes.size(), 1);
  }

  // The result itself can be held: 1 nH · (1e2466)² · 1² / 1 is 1e4923 H. Entry 1 is pH, which
  // needs a further factor of 1e12, and 1e4935 is out of range. The box reports that, and the raw
  // text stays in the field.
  void overflowInRescalingKeepsRawText() {
    Type(form->Edit6, "1e2466");
    Type(form->Edit4, "1m");
    Type(form->Edit5, "1m");
    form->ComboBox2->setCurrentIndex(1);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(closer->boxes.size(), 1);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("Gleitkommaüberlauf."));
    QCOMPARE(form->Edit7->text(), QStringLiteral(" 1.0E+4923"));
  }

  // The expected figures show that nothing is recalculated: a new calculation would give 87242.574
  // KHz, while rescaling the start-up value gives 87243.000. Likewise 208333.000 pH comes from
  // 0.000000208333 H, which has no digits beyond the twelfth decimal.
  void pickingAUnitRescalesWithoutCalculating() {
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);  // KHz
    QCOMPARE(form->Edit3->text(), QStringLiteral("87243.000 KHz"));
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);  // Hz
    QCOMPARE(form->Edit3->text(), QStringLiteral("87243000.000 Hz"));
    QTest::keyClick(form->ComboBox2, Qt::Key_Up);  // nH
    QCOMPARE(form->Edit7->text(), QStringLiteral("208.333 nH"));
    QTest::keyClick(form->ComboBox2, Qt::Key_Up);  // pH
    QCOMPARE(form->Edit7->text(), QStringLiteral("208333.000 pH"));
    QTest::keyClick(form->ComboBox2, Qt::Key_Up);  // [OFF] leaves the field alone
    QCOMPARE(form->Edit7->text(), QStringLiteral("208333.000 pH"));
  }

  void pickingAUnitWithTheMouse() {
    // Eight pixels from the right edge is on the arrow; the rest of an editable selector is its
    // text entry, where a click would not open the list.
    const QPoint arrow(form->ComboBox2->width() - 8, form->ComboBox2->height() / 2);
    QTest::mouseClick(form->ComboBox2, Qt::LeftButton, {}, arrow);  // opens the list
    QAbstractItemView* list = form->ComboBox2->view();
    QTRY_VERIFY(list->isVisible());
    const QRect nanoHenry = list->visualRect(list->model()->index(2, 0));
    QTest::mouseMove(list->viewport(), nanoHenry.center());
    // The wait, longer than the double-click interval, keeps this click apart from the one that
    // opened the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, nanoHenry.center(),
                      QApplication::doubleClickInterval() + 50);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(form->ComboBox2->currentText(), QStringLiteral("nH"));
    QCOMPARE(form->Edit7->text(), QStringLiteral("208.333 nH"));
  }

  // Matching ignores case and happens while typing, without Enter. The entry keeps the user's
  // spelling "ghz", while the result field takes the unit as "GHz".
  void typingIntoASelectorSelectsTheMatchingEntry() {
    QLineEdit* entry = form->ComboBox1->lineEdit();
    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, "ghz");
    QCOMPARE(form->ComboBox1->currentIndex(), 1);
    QCOMPARE(entry->text(), QStringLiteral("ghz"));
    QCOMPARE(form->Edit3->text(), QStringLiteral("0.087 GHz"));

    QTest::keyClick(entry, Qt::Key_X);  // "ghzx" matches nothing: the field stays
    QCOMPARE(form->ComboBox1->currentIndex(), -1);
    QCOMPARE(entry->text(), QStringLiteral("ghzx"));
    QCOMPARE(form->Edit3->text(), QStringLiteral("0.087 GHz"));
    // With no entry selected, the index being -1, a calculation writes the raw result, just as it
    // does with [OFF].
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->Edit3->text(), QStringLiteral("87242574.469437922100"));
    QCOMPARE(form->ComboBox1->count(), 5);
  }

  // Only a choice by the user rescales a field. Other tests depend on this when they set a
  // selector with setCurrentIndex before they click or press a key.
  void settingTheSelectionFromTheProgramComputesNothing() {
    form->ComboBox1->setCurrentIndex(1);
    form->ComboBox2->setCurrentIndex(2);
    QCOMPARE(form->Edit3->text(), QStringLiteral("87.243 MHz"));
    QCOMPARE(form->Edit7->text(), QStringLiteral("0.208 uH"));
  }

  void tabOrderSelectsWholeTexts() {
    // Starts at Edit2 because Edit1 has the focus when the window opens, and ends at Edit1 to show
    // that the order wraps round.
    const QList<QWidget*> order = {form->Edit2,     form->Edit3, form->Button1, form->ComboBox1,
                                   form->Edit4,     form->Edit5, form->Edit6,   form->Button2,
                                   form->ComboBox2, form->Edit7, form->Edit1};
    for (QWidget* expected : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      // In an editable selector the focus may be reported for the inner line edit, whose parent is
      // the selector.
      QVERIFY2(focus == expected || focus->parentWidget() == expected,
               qPrintable(focus->objectName()));
      if (auto* edit = qobject_cast<QLineEdit*>(expected))
        QCOMPARE(edit->selectedText(), edit->text());
    }
  }

  // Selecting the whole text belongs to arriving by Tab; a click must leave the cursor where the
  // user put it. The point is at half the field's height of 26.
  void clickingIntoAFieldDoesNotSelect() {
    QTest::mouseClick(form->Edit5, Qt::LeftButton, {}, QPoint(5, 13));
    QCOMPARE(QApplication::focusWidget(), form->Edit5);
    QVERIFY(!form->Edit5->hasSelectedText());
  }

  // The inputs are changed first so that an unwanted calculation would show: 1n would give about
  // 1258 MHz and 6 turns 0.300 uH.
  void enterAndEscapeInFieldsComputeNothing() {
    Type(form->Edit1, "1n");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    QTest::keyClick(form->Edit1, Qt::Key_Escape);
    QTest::keyClick(form->ComboBox1->lineEdit(), Qt::Key_Return);
    Type(form->Edit6, "6");
    QTest::keyClick(form->Edit6, Qt::Key_Enter);
    QCOMPARE(form->Edit3->text(), QStringLiteral("87.243 MHz"));
    QCOMPARE(form->Edit7->text(), QStringLiteral("0.208 uH"));
    // Escape must not close the window either, as it would a dialog.
    QVERIFY(form->isVisible());
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
