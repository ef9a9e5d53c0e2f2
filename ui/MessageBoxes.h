// SPDX-License-Identifier: GPL-3.0-or-later
// The application title and the two kinds of modal box the program shows.
#pragma once

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>

// The running executable's file name without directory and last extension,
// from its real path: "/opt/x/Spulen-Rechner.bin" -> "Spulen-Rechner".
QString ApplicationTitle();

// A box modal to the window of `owner`, without icon, centred on the
// screen, with the application title, `message` and one "OK" button that
// Enter and Escape both press. Returns once it is closed.
void ShowSimpleMessage(QWidget* owner, const QString& message);

// The error box, modal to the window of `owner` as above: error icon,
// application title, one "OK" button and the message, with "." appended when
// its last character sorts after ".".
void ShowErrorBox(QWidget* owner, const QString& message);

// Runs an event handler to its end. A failure that stops it (a floating-point
// failure, or any other exception) is reported in the error box over
// `owner` here, so no exception ever reaches Qt's event dispatch.
void RunHandler(QWidget* owner, const std::function<void()>& handler);
