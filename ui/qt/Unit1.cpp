// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/Unit1.h"

#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>

#include "ui/WindowDescription.h"
#include "ui/design/DesignView.h"
#include "ui/qt/ArtworkPixmap.h"
#include "ui/qt/Controls.h"
#include "ui/qt/MessageBoxes.h"
#include "ui/qt/Palette.h"

// Implements the main window by creating its controls from the window description and giving the
// shared handlers access to them by name. Button clicks, selector choices and typing in the
// selectors are forwarded to those handlers, which read and change the window through overrides
// such as Text, SetText and Select. These look the widgets up by object name, so the names in the
// description must match the ones used here. Ctrl+E takes another path: it packs five field texts
// into a link and emits it as a signal.
TForm1* Form1 = nullptr;

namespace {

// A single key combination; eventFilter compares key presses with its element 0.
const QKeySequence EntwurfKey(Qt::CTRL | Qt::Key_E);

}  // namespace

using namespace tavelin::window;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(ToQString(tavelin::window::Caption));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(Geometry.width, Geometry.height);
  move(Geometry.left, Geometry.top);
  setFont(QtFont(WindowFont));
  setAutoFillBackground(true);
  setPalette(WindowPalette());

  // The order counts: the children inherit the font and palette set above, and ConnectHandlers
  // dereferences the pointers that CreateControls fills in.
  CreateControls();
  ConnectHandlers();
  FormCreate();
}

// Gives null when no direct child has both this name and this type. TextField and Text rely on
// that to tell the kinds of control apart. The line edit inside a selector is not a direct child,
// so it is reached through its combo box.
template <typename Widget>
Widget* TForm1::Named(std::string_view name) const {
  return findChild<Widget*>(QLatin1String(name.data(), static_cast<qsizetype>(name.size())),
                            Qt::FindDirectChildrenOnly);
}

void TForm1::CreateControls() {
  // Created from bottom to top, as the description lists them.
  const QFont captionFont = QtFont(CaptionFont);  // looked up once for all captions
  for (const Control& control : Controls) CreateControl(this, control, captionFont);
  // A second pass, because a control and its caption label may be listed in either order and both
  // must exist before they are linked.
  for (const Control& control : Controls)
    if (!control.captionLabel.empty())
      Named<QLabel>(control.captionLabel)->setBuddy(Named<QWidget>(control.name));
  // Each call puts the second widget right after the first, so the pairs must be linked from front
  // to back to form one chain.
  const auto order = TabOrder();
  for (std::size_t i = 1; i < order.size(); ++i)
    setTabOrder(Named<QWidget>(order[i - 1]->name), Named<QWidget>(order[i]->name));

  Image2 = Named<QLabel>("Image2");
  Label1 = Named<QLabel>("Label1");
  Label2 = Named<QLabel>("Label2");
  Label3 = Named<QLabel>("Label3");
  Label4 = Named<QLabel>("Label4");
  Label5 = Named<QLabel>("Label5");
  Label7 = Named<QLabel>("Label7");
  Label8 = Named<QLabel>("Label8");
  Label9 = Named<QLabel>("Label9");
  Label10 = Named<QLabel>("Label10");
  Label11 = Named<QLabel>("Label11");
  Label12 = Named<QLabel>("Label12");
  Label13 = Named<QLabel>("Label13");
  Label15 = Named<QLabel>("Label15");
  Label16 = Named<QLabel>("Label16");
  Edit1 = Named<QLineEdit>("Edit1");
  Edit2 = Named<QLineEdit>("Edit2");
  Edit3 = Named<QLineEdit>("Edit3");
  Button1 = Named<QPushButton>("Button1");
  ComboBox1 = Named<QComboBox>("ComboBox1");
  Edit4 = Named<QLineEdit>("Edit4");
  Edit5 = Named<QLineEdit>("Edit5");
  Edit6 = Named<QLineEdit>("Edit6");
  Button2 = Named<QPushButton>("Button2");
  ComboBox2 = Named<QComboBox>("ComboBox2");
  Edit7 = Named<QLineEdit>("Edit7");
  // Needs Image2, assigned above.
  ShowArtworkForScreen();
}

// Shows the artwork at the screen's pixel ratio, unless it already is.
void TForm1::ShowArtworkForScreen() {
  const qreal ratio = devicePixelRatioF();
  // The pixmap carries the ratio it was made for, so no separate record of it is kept.
  if (Image2->pixmap().isNull() || Image2->pixmap().devicePixelRatio() != ratio)
    Image2->setPixmap(ArtworkPixmap(ratio));
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window may open on another screen than the one it was created for,
  // and may move later to a screen with another scale.
  ShowArtworkForScreen();
  // The native window handle exists by the time the window is shown, but not yet in the
  // constructor. Each further show comes through here again; UniqueConnection prevents a second
  // connection, and it works with a member function but not with a lambda.
  connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::ShowArtworkForScreen,
          Qt::UniqueConnection);
}

void TForm1::ConnectHandlers() {
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  // Qt emits activated for the user's choices and textEdited for the user's typing, not for
  // changes made by code. Select and SetText therefore do not call the handlers back.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
          [this] { SelectorTextEdited("ComboBox1"); });
  connect(ComboBox2->lineEdit(), &QLineEdit::textEdited, this,
          [this] { SelectorTextEdited("ComboBox2"); });
  auto* entwurf = new QShortcut(EntwurfKey, this);
  // The search is recursive, so it also finds the entry fields inside the two selectors.
  for (QLineEdit* field : findChildren<QLineEdit*>()) field->installEventFilter(this);
  connect(entwurf, &QShortcut::activated, this, [this] {
    const auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
    emit EntwurfRequested(QString::fromStdString(tavelin::design::CalculatorLink(
        text(Edit1), text(Edit2), text(Edit4), text(Edit5), text(Edit6))));
  });
}

// The fields take Ctrl+E for the end of the line on X11 desktops; in this
// window it opens Entwurf, and End still moves to the end.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Qt first offers a shortcut's keys to the focused widget with this event, and a widget that
  // accepts it gets the key instead of the shortcut. Returning true keeps the event from the field
  // without accepting it, so the shortcut fires.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->keyCombination() == EntwurfKey[0]) return true;
  }
  return QWidget::eventFilter(watched, event);
}

QLineEdit* TForm1::TextField(std::string_view control) const {
  // The selector is tried first; for a selector the text field is the one inside it.
  if (auto* selector = Named<QComboBox>(control)) return selector->lineEdit();
  return Named<QLineEdit>(control);
}

std::u16string TForm1::Text(std::string_view control) const {
  if (const auto* label = Named<QLabel>(control)) return FromQString(label->text());
  return FromQString(TextField(control)->text());
}

void TForm1::SetText(std::string_view control, std::u16string_view text) {
  TextField(control)->setText(ToQString(text));
}

int TForm1::SelectedIndex(std::string_view selector) const {
  // Qt gives -1 when no entry is selected.
  return Named<QComboBox>(selector)->currentIndex();
}

void TForm1::Select(std::string_view selector, int index, bool keepText) {
  auto* combo = Named<QComboBox>(selector);
  QLineEdit* entry = combo->lineEdit();
  const QString text = entry->text();
  const int cursor = entry->cursorPosition();
  // Silences the combo box itself while its index changes; the blocker lifts this when the method
  // returns.
  const QSignalBlocker blocker(combo);
  combo->setCurrentIndex(index);
  // Setting the index replaced the typed text with the entry's, so the copy taken above is put
  // back. setText moves the cursor to the end: with "12" and the cursor at 1 it would land at 2,
  // and typing in the middle would jump.
  if (keepText) {
    entry->setText(text);
    entry->setCursorPosition(cursor);
  }
}

void TForm1::FocusWithTextSelected(std::string_view field) {
  QLineEdit* edit = TextField(field);
  edit->setFocus();
  edit->selectAll();
}

void TForm1::ShowSimpleMessage(std::u16string_view message) {
  ShowMessageBox(this, QMessageBox::NoIcon, ToQString(message));
}

void TForm1::ShowErrorBox(std::u16string_view message) {
  ShowMessageBox(this, QMessageBox::Critical, ToQString(message));
}
