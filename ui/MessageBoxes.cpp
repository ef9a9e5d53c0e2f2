// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& message) {
  QMessageBox box(icon, ApplicationTitle(), message, QMessageBox::NoButton);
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

void ShowSimpleMessage(const QString& message) { ShowBox(QMessageBox::NoIcon, message); }

void ShowErrorBox(const QString& message) {
  QString text = message;
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  ShowBox(QMessageBox::Critical, text);
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ShowErrorBox(QString::fromUtf8(failure.what()));
  }
}
