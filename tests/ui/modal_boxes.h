// Reads and closes the modal boxes that a user action opens.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

struct BoxSeen {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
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
    BoxSeen seen{box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    boxes << seen;
    QTest::keyClick(box, closeKey);
  }

  QTimer timer_;
};
