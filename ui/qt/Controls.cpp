// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/Controls.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

using namespace tavelin::window;

namespace {

// Turns entries of the window description into configured Qt widgets. CreateControl picks a maker
// by the control's kind; the maker creates the widget, fills in its text and colours, and hands it
// back to get its object name, place and accessibility texts in one common step. Colours go into
// each widget's own palette through SetColours, a background together with the text drawn on it.
// QtFont is separate: it turns a described font into a QFont, and callers pass the caption font in
// ready made, so the installed families need not be searched for each label.
QColor ToQColor(Colour colour) { return {colour.red, colour.green, colour.blue}; }

// Sets a background role and the text role drawn on it together.
void SetColours(QWidget* widget, QPalette::ColorRole background, QPalette::ColorRole text,
                const Colours& colours) {
  // Starting from the widget's present palette leaves the roles not named here as they were.
  QPalette palette = widget->palette();
  palette.setColor(background, ToQColor(colours.background));
  palette.setColor(text, ToQColor(colours.text));
  widget->setPalette(palette);
}

// Swallows Enter in a selector's entry field, which would otherwise pick the
// entry matching its text.
class IgnoreEnter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true ends the event here, so neither the entry field nor the selector sees the key.
  // Other keys and event types go on to the base class.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

QLabel* MakeLabel(QWidget* form, const Control& control, const QFont& captionFont) {
  auto* label = new QLabel(ToQString(control.caption), form);
  // A child label does not paint its background by default; without this the Window colour set
  // below would not show and the artwork behind would.
  label->setAutoFillBackground(true);
  if (control.kind == Kind::CaptionLabel) label->setFont(captionFont);
  SetColours(label, QPalette::Window, QPalette::WindowText, ColoursOf(control.kind));
  return label;
}

QLineEdit* MakeField(QWidget* form, const Control& control) {
  auto* edit = new QLineEdit(form);
  // Qt cuts a line edit's text at 32767 characters by default; this lifts the limit.
  edit->setMaxLength(std::numeric_limits<int>::max());
  SetColours(edit, QPalette::Base, QPalette::Text, ColoursOf(control.kind));
  if (control.kind == Kind::InputField) edit->setToolTip(ToQString(InputHelp));
  return edit;
}

QPushButton* MakeButton(QWidget* form, const Control& control) {
  auto* button = new QPushButton(ToQString(control.caption), form);
  // Enter clicks the button that has the focus, as Space does; the buttons
  // are never pressed by Enter from a field.
  button->setAutoDefault(true);
  SetColours(button, QPalette::Button, QPalette::ButtonText, ColoursOf(control.kind));
  return button;
}

QComboBox* MakeSelector(QWidget* form, const Control& control) {
  auto* selector = new QComboBox(form);
  selector->setEditable(true);
  // Typed text stays free text: it is not added to the list, and without a completer it is not
  // extended to a matching entry.
  selector->setInsertPolicy(QComboBox::NoInsert);
  selector->setCompleter(nullptr);
  selector->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  // The selector owns the filter, which therefore lives as long as the entry field it watches.
  selector->lineEdit()->installEventFilter(new IgnoreEnter(selector));
  for (const std::string_view entry : control.entries)
    selector->addItem(QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size())));
  SetColours(selector, QPalette::Base, QPalette::Text, ColoursOf(control.kind));
  return selector;
}

}  // namespace

// Looking the families up in the list of installed ones first spares Qt a
// fontconfig search for substitutes of each family the system lacks
// (QFontDatabase::hasFamily would run that search itself).
QFont QtFont(const Font& font) {
  const QStringList installed = QFontDatabase::families();
  const auto available =
      std::find_if(font.families.begin(), font.families.end(), [&](std::u16string_view family) {
        return installed.contains(ToQString(family), Qt::CaseInsensitive);
      });
  // With none of the families installed the last one is requested, and the style hint guides Qt's
  // substitute. The list must hold at least one family, since back() is undefined on an empty one.
  QFont qtFont(ToQString(available != font.families.end() ? *available : font.families.back()));
  qtFont.setStyleHint(font.fixedPitch ? QFont::Monospace : QFont::SansSerif);
  qtFont.setPixelSize(font.pixelSize);
  return qtFont;
}

QWidget* CreateControl(QWidget* form, const Control& control, const QFont& captionFont) {
  // Each kind needs a case below: the pointer is dereferenced right after the switch.
  QWidget* widget = nullptr;
  switch (control.kind) {
    case Kind::Picture: widget = new QLabel(form); break;
    case Kind::CaptionLabel:
    case Kind::UnitLabel: widget = MakeLabel(form, control, captionFont); break;
    case Kind::InputField:
    case Kind::ResultField: widget = MakeField(form, control); break;
    case Kind::Button: widget = MakeButton(form, control); break;
    case Kind::Selector: widget = MakeSelector(form, control); break;
  }
  // The object name is the key by which TForm1::Named finds the widget again.
  widget->setObjectName(
      QLatin1String(control.name.data(), static_cast<qsizetype>(control.name.size())));
  const Rect& place = control.geometry;
  widget->setGeometry(place.left, place.top, place.width, place.height);
  if (!control.accessibleName.empty()) {
    widget->setAccessibleName(ToQString(AccessibleNameOf(control)));
    widget->setAccessibleDescription(ToQString(control.accessibleDescription));
  }
  return widget;
}
