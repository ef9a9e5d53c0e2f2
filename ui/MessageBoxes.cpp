// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

// A message box modal to its owner's window, also for the window system: the
// owner's window is its transient parent on X and on Wayland. Qt would
// centre such a box over that window; it is centred on the screen instead,
// once it knows its size (where the compositor lets programs place windows).
class ScreenCentredBox : public QMessageBox {
 public:
  ScreenCentredBox(QWidget* owner, Icon icon, const QString& message)
      : QMessageBox(icon, ApplicationTitle(), message, NoButton), owner_(owner->window()) {
    winId();
    windowHandle()->setTransientParent(owner_->windowHandle());
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameSize(),
                             owner_->screen()->availableGeometry())
             .topLeft());
  }

 private:
  QWidget* owner_;
};

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& message) {
  ScreenCentredBox box(owner, icon, message);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  ok->setText(QStringLiteral("OK"));
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

QString ApplicationTitle() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void ShowSimpleMessage(QWidget* owner, const QString& message) {
  ShowBox(owner, QMessageBox::NoIcon, message);
}

void ShowErrorBox(QWidget* owner, const QString& message) {
  QString text = message;
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  ShowBox(owner, QMessageBox::Critical, text);
}

void RunHandler(QWidget* owner, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ShowErrorBox(owner, QString::fromUtf8(failure.what()));
  }
}
