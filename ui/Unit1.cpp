// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>
#include <limits>

#include "core/calculators.h"
#include "ui/Accessibility.h"
#include "ui/ArtworkPixmap.h"
#include "ui/MessageBoxes.h"
#include "ui/Palette.h"
#include "ui/Windows1252.h"

TForm1* Form1 = nullptr;

namespace {

const QColor PanelColor(0xF7, 0xF4, 0xF0);
const QColor ResultColor(0xEE, 0xFD, 0xC1);

// The first family the system has, at a pixel size that matches the
// layout's character cells. Looking the families up in the list of installed
// ones first spares Qt a fontconfig search for substitutes of each family the
// system lacks (QFontDatabase::hasFamily would run that search itself).
QFont FirstAvailable(const QStringList& families, QFont::StyleHint hint) {
  const QStringList installed = QFontDatabase::families();
  const auto available = std::find_if(families.begin(), families.end(), [&](const QString& family) {
    return installed.contains(family, Qt::CaseInsensitive);
  });
  // When none of the families is installed the last one is requested anyway, and Qt substitutes a
  // font guided by the style hint. The list must not be empty, because last() needs an element.
  QFont font(available != families.end() ? *available : families.last());
  font.setStyleHint(hint);
  font.setPixelSize(16);
  return font;
}

QFont WindowFont() {
  return FirstAvailable({"Terminal", "Liberation Mono", "DejaVu Sans Mono"}, QFont::Monospace);
}

QFont CaptionFont() {
  return FirstAvailable({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, QFont::SansSerif);
}

// Changes a copy of the widget's palette and sets it again, because palette() gives read access
// only. The other roles keep their colours.
void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

enum class LabelStyle { Caption, Unit };

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                  LabelStyle style) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  // The labels lie on top of Image2 and would let the artwork show through without a filled
  // background. Unit labels keep the window's own colour and font.
  label->setAutoFillBackground(true);
  if (style == LabelStyle::Caption) {
    label->setFont(CaptionFont());
    SetColor(label, QPalette::Window, PanelColor);
  }
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setGeometry(geometry);
  // QLineEdit cuts text off at 32767 characters by default; the largest int lifts that limit in
  // practice.
  edit->setMaxLength(std::numeric_limits<int>::max());
  return edit;
}

QLineEdit* MakeResultEdit(QWidget* parent, const char* name, QRect geometry) {
  QLineEdit* edit = MakeEdit(parent, name, geometry);
  SetColor(edit, QPalette::Base, ResultColor);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry) {
  auto* button = new QPushButton(QStringLiteral("CALC"), parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  // Enter clicks the button that has the focus, as Space does; the buttons
  // are never pressed by Enter from a field.
  button->setAutoDefault(true);
  return button;
}

// Swallows Enter in a selector's entry field, which would otherwise pick the
// entry matching its text.
class IgnoreEnter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true ends the event here, so the entry field does not see the key. Key_Return is the
  // main key and Key_Enter the one on the keypad, so both are tested.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

template <std::size_t N>
QComboBox* MakeSelector(QWidget* parent, const char* name, QRect geometry,
                        const std::array<tavelin::Unit, N>& units) {
  auto* selector = new QComboBox(parent);
  selector->setObjectName(QLatin1String(name));
  selector->setGeometry(geometry);
  selector->setEditable(true);
  selector->setInsertPolicy(QComboBox::NoInsert);
  // An editable QComboBox brings its own completer, which would extend what the user types.
  // SelectEntryMatchingText does the matching instead.
  selector->setCompleter(nullptr);
  selector->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  // The filter is a child of the selector and is deleted with it.
  selector->lineEdit()->installEventFilter(new IgnoreEnter(selector));
  // Entries keep the order of the array, so currentIndex() can be passed to the calculators as the
  // position of the unit in `units`.
  for (const tavelin::Unit& unit : units)
    selector->addItem(QString::fromLatin1(unit.entry.data(), unit.entry.size()));
  return selector;
}

// After the user edits a selector's entry text, the selected entry is the one
// whose text equals it, ignoring case, or none; the text stays as typed.
void SelectEntryMatchingText(QComboBox* selector) {
  QLineEdit* entry = selector->lineEdit();
  // Text and cursor are read first, because setCurrentIndex replaces the entry text with that of
  // the chosen entry, or clears it when findText returns -1.
  const QString text = entry->text();
  const int cursor = entry->cursorPosition();
  // Keeps the selector from reporting the index change set here; ConnectSelector calls the change
  // handler itself once this function is done.
  const QSignalBlocker blocker(selector);
  selector->setCurrentIndex(selector->findText(text, Qt::MatchFixedString));
  // setText does not emit textEdited, so restoring the text does not start this function again.
  entry->setText(text);
  entry->setCursorPosition(cursor);
}

void ConnectSelector(QComboBox* selector, TForm1* form, void (TForm1::*change)()) {
  // Both signals report user actions only: activated a choice from the list, textEdited typing.
  // Setting the index or text from code, as FormCreate does, runs no handler.
  QObject::connect(selector, &QComboBox::activated, form, [form, change] { (form->*change)(); });
  QObject::connect(selector->lineEdit(), &QLineEdit::textEdited, form, [selector, form, change] {
    SelectEntryMatchingText(selector);
    (form->*change)();
  });
}

std::string FieldText(const QLineEdit* edit) { return ToWindows1252(edit->text()); }

// The returned function holds a plain pointer, so it must not outlive the field. The click and
// change handlers build a new one for each call.
tavelin::TextFunction ResultWriter(QLineEdit* edit) {
  return [edit](const std::string& text) {
    edit->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  };
}

tavelin::MessageFunction RejectionShower(QWidget* owner) {
  // ShowSimpleMessage returns only after the box is closed, so a calculation that reports a
  // rejection waits here for the user.
  return [owner](const std::string& message) {
    ShowSimpleMessage(owner,
                      QString::fromLatin1(message.data(), static_cast<qsizetype>(message.size())));
  };
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tavelin"));
  // CustomizeWindowHint turns off the default decorations, so only the title, system menu and
  // close button are requested, without minimise or maximise buttons. That suits the fixed size
  // set below.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(867, 614);
  move(55, -2);
  setFont(WindowFont());
  setAutoFillBackground(true);
  setPalette(WindowPalette());

  // Has to come first: the three calls after it use the control pointers it sets.
  CreateControls();
  DescribeControls(*this);
  ConnectHandlers();
  FormCreate();
}

void TForm1::CreateControls() {
  // Created from bottom to top: the picture, the labels, then the fields,
  // buttons and selectors.
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(0, 0, 867, 612);
  ShowArtworkForScreen();

  using enum LabelStyle;
  Label1 = MakeLabel(this, "Label1", {290, 392, 81, 20}, QStringLiteral("Induktivität:"), Caption);
  Label2 = MakeLabel(this, "Label2", {290, 431, 71, 20}, QStringLiteral("Kapazität:"), Caption);
  Label3 = MakeLabel(this, "Label3", {290, 474, 72, 20}, QStringLiteral("Frequenz:"), Caption);
  Label4 = MakeLabel(this, "Label4", {656, 392, 10, 18}, QStringLiteral("H"), Unit);
  Label5 = MakeLabel(this, "Label5", {656, 431, 10, 18}, QStringLiteral("F"), Unit);
  Label7 = MakeLabel(this, "Label7", {290, 99, 99, 20}, QStringLiteral("Durchmesser:"), Caption);
  Label8 = MakeLabel(this, "Label8", {290, 138, 49, 20}, QStringLiteral("Länge:"), Caption);
  Label9 = MakeLabel(this, "Label9", {290, 177, 85, 20}, QStringLiteral("Windungen:"), Caption);
  Label10 = MakeLabel(this, "Label10", {656, 98, 10, 18}, QStringLiteral("m"), Unit);
  Label11 = MakeLabel(this, "Label11", {656, 137, 10, 18}, QStringLiteral("m"), Unit);
  Label12 = MakeLabel(this, "Label12", {656, 176, 30, 18}, QStringLiteral("Wnd"), Unit);
  Label13 =
      MakeLabel(this, "Label13", {290, 221, 81, 20}, QStringLiteral("Induktivität:"), Caption);
  Label15 =
      MakeLabel(this, "Label15", {290, 261, 88, 20}, QStringLiteral("Multiplikator:"), Caption);
  Label16 =
      MakeLabel(this, "Label16", {290, 511, 88, 20}, QStringLiteral("Multiplikator:"), Caption);

  Edit1 = MakeEdit(this, "Edit1", {450, 387, 200, 26});
  Edit2 = MakeEdit(this, "Edit2", {450, 426, 200, 26});
  Edit3 = MakeResultEdit(this, "Edit3", {450, 471, 200, 26});
  Button1 = MakeButton(this, "Button1", {734, 416, 62, 78});
  ComboBox1 = MakeSelector(this, "ComboBox1", {450, 508, 199, 26}, tavelin::FrequencyUnits);
  Edit4 = MakeEdit(this, "Edit4", {450, 94, 200, 26});
  Edit5 = MakeEdit(this, "Edit5", {450, 133, 200, 26});
  Edit6 = MakeEdit(this, "Edit6", {450, 172, 200, 26});
  Button2 = MakeButton(this, "Button2", {734, 138, 70, 78});
  ComboBox2 = MakeSelector(this, "ComboBox2", {449, 259, 199, 26}, tavelin::InductanceUnits);
  Edit7 = MakeResultEdit(this, "Edit7", {450, 223, 200, 26});

  // The resonance half comes first although it lies lower in the window, so Tab starts at Edit1,
  // the field that FormCreate focuses.
  const QWidget* tabOrder[] = {Edit1, Edit2, Edit3,   Button1,   ComboBox1, Edit4,
                               Edit5, Edit6, Button2, ComboBox2, Edit7};
  // Links neighbours pairwise, ten calls for eleven controls. setTabOrder only places its second
  // widget right after its first, so the pairs have to run from front to back.
  for (std::size_t i = 1; i < std::size(tabOrder); ++i)
    setTabOrder(const_cast<QWidget*>(tabOrder[i - 1]), const_cast<QWidget*>(tabOrder[i]));
}

// Shows the artwork at the screen's pixel ratio, unless it already is.
void TForm1::ShowArtworkForScreen() {
  const qreal ratio = devicePixelRatioF();
  // The label has no pixmap at the first call from CreateControls, so the null test is what loads
  // the picture then. Later calls replace it only when the ratio has changed.
  if (Image2->pixmap().isNull() || Image2->pixmap().devicePixelRatio() != ratio)
    Image2->setPixmap(ArtworkPixmap(ratio));
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window may open on another screen than the one it was created for,
  // and may move later to a screen with another scale.
  ShowArtworkForScreen();
  // The native window handle is certain to exist only once the window is shown, so the connection
  // is made here and not in the constructor. showEvent runs at each showing, and UniqueConnection
  // keeps the slot from being connected again.
  connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::ShowArtworkForScreen,
          Qt::UniqueConnection);
}

void TForm1::ConnectHandlers() {
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  ConnectSelector(ComboBox1, this, &TForm1::ComboBox1Change);
  ConnectSelector(ComboBox2, this, &TForm1::ComboBox2Change);
}

void TForm1::FormCreate() {
  // The result texts are fixed strings, not calculated here, and have to fit the inputs. By the
  // formulas in the artwork, 5² · 10² / 12 gives 208.3 nH, shown as 0.208 uH, and 208 nH with 16
  // pF gives 87.243 MHz.
  Edit1->setText(QStringLiteral("208n"));
  Edit2->setText(QStringLiteral("16p"));
  Edit3->setText(QStringLiteral("87.243 MHz"));
  Edit4->setText(QStringLiteral("10m"));
  Edit5->setText(QStringLiteral("12m"));
  Edit6->setText(QStringLiteral("5"));
  Edit7->setText(QStringLiteral("0.208 uH"));

  // The indexes are positions in FrequencyUnits and InductanceUnits, so reordering those arrays
  // changes the unit selected at the start, while the result texts above stay as they are.
  ComboBox1->setCurrentIndex(2);
  ComboBox2->setCurrentIndex(3);

  // The change handlers format these stored values, so they have to agree with the start texts;
  // otherwise choosing another unit before the first calculation would show a different result.
  LastInductance = tavelin::StartInductance;
  LastFrequency = tavelin::StartFrequency;

  Edit1->setFocus();
  // With the text selected, the first key typed replaces the start value.
  Edit1->selectAll();
}

void TForm1::Button1Click() {
  RunHandler(this, [this] {
    // The index is -1 when the text typed into the selector matches no entry, and it is passed on
    // like that.
    tavelin::CalculateFrequency(FieldText(Edit1), FieldText(Edit2), ComboBox1->currentIndex(),
                                LastFrequency, ResultWriter(Edit3), RejectionShower(this));
  });
}

// Formats the stored frequency again in the newly selected unit. Edit1 and Edit2 are not read, so
// changes typed there have no effect until Button1 is clicked.
void TForm1::ComboBox1Change() {
  RunHandler(this, [this] { ShowFrequency(); });
}

void TForm1::Button2Click() {
  RunHandler(this, [this] {
    // The order is turns, diameter, length, unlike the fields on screen, where the turns come
    // last. All three are strings, so the compiler would not notice a swap.
    tavelin::CalculateInductance(FieldText(Edit6), FieldText(Edit4), FieldText(Edit5),
                                 ComboBox2->currentIndex(), LastInductance, ResultWriter(Edit7),
                                 RejectionShower(this));
  });
}

void TForm1::ComboBox2Change() {
  RunHandler(this, [this] { ShowInductance(); });
}

// Starts from LastFrequency and not from the text in Edit3, so switching units repeatedly adds no
// rounding errors, and text typed into the result field is ignored.
void TForm1::ShowFrequency() {
  tavelin::ShowFrequency(LastFrequency, ComboBox1->currentIndex(), ResultWriter(Edit3));
}

void TForm1::ShowInductance() {
  tavelin::ShowInductance(LastInductance, ComboBox2->currentIndex(), ResultWriter(Edit7));
}
