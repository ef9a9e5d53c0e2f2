// SPDX-License-Identifier: GPL-3.0-or-later
// The application title and the two kinds of modal box the program shows.
#pragma once

#include <QString>
#include <exception>
#include <functional>

// The running executable's file name without directory and last extension,
// from its real path: "/opt/x/Spulen-Rechner.bin" -> "Spulen-Rechner".
QString ApplicationTitle();

// A modal box without icon, centred on the screen, with the application
// title, `message` and one "OK" button that Enter and Escape both press.
// Returns once it is closed.
void ShowSimpleMessage(const QString& message);

// The error box: error icon, application title, one "OK" button and the
// message, with "." appended when its last character sorts after ".".
void ShowErrorBox(const QString& message);

// Runs an event handler to its end. A failure that stops it (a floating-point
// failure, or any other exception) is reported in the error box here, so no
// exception ever reaches Qt's event dispatch.
void RunHandler(const std::function<void()>& handler);
