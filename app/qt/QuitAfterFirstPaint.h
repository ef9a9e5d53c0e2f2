// SPDX-License-Identifier: GPL-3.0-or-later
// For start-up measurements: ends the program once its window has been
// painted for the first time and the event loop has nothing left to do.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(QObject* window) : QObject(window) {
    window->installEventFilter(this);
  }

 protected:
  // The window's own paint event opens the first paint of all its controls;
  // the zero timer runs once that paint is done and nothing else is pending.
  bool eventFilter(QObject* window, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      window->removeEventFilter(this);
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return false;
  }
};
