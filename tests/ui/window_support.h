// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests do as a user: open the window, type into a field,
// read and close the modal boxes that an action opens.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "ui/qt/Unit1.h"

// Creates the main window, shows it and waits until it is active.
inline bool OpenWindow(std::unique_ptr<TForm1>& form) {
  form = std::make_unique<TForm1>();
  Form1 = form.get();
  form->show();
  form->activateWindow();
  return QTest::qWaitForWindowActive(form.get());
}

// Replaces the text of a field or a selector's entry as a user does: select
// all, delete, then type; the typed text arrives in one key event, as from
// an input method, so that even 100,000 characters take no time.
inline void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  if (text.isEmpty()) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(edit, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(edit, &release);
}

struct BoxSeen {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
  QWindow* transientParent;
  QRect geometry;
};

// While it lives, every modal message box that opens is recorded and closed
// with `closeKey` (Enter or Escape), the way a user would.
class ModalBoxCloser : public QObject {
 public:
  ModalBoxCloser() {
    connect(&timer_, &QTimer::timeout, this, &ModalBoxCloser::CloseActiveBox);
    timer_.start(5);
  }

  QList<BoxSeen> boxes;
  Qt::Key closeKey = Qt::Key_Return;

 private:
  void CloseActiveBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    BoxSeen seen{
        box->windowTitle(),  box->text(), box->icon(), {}, box->windowHandle()->transientParent(),
        box->frameGeometry()};
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    boxes << seen;
    QTest::keyClick(box, closeKey);
  }

  QTimer timer_;
};
