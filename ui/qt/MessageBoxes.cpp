// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "ui/WindowHandlers.h"
#include "ui/qt/Controls.h"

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

}  // namespace

QString ApplicationTitle() {
  const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return ToQString(tavelin::window::ApplicationTitleFromFileName(FromQString(fileName)));
}

void ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& message) {
  ScreenCentredBox box(owner, icon, message);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  ok->setText(QStringLiteral("OK"));
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
