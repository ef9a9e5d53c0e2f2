// SPDX-License-Identifier: GPL-3.0-or-later
// The application title and the modal boxes the Qt window shows.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

// The running executable's file name without directory and last extension,
// from its real path: "/opt/x/Spulen-Rechner.bin" -> "Spulen-Rechner".
QString ApplicationTitle();

// A box modal to the window of `owner`, centred on the screen, with the
// application title, `icon`, `message` and one "OK" button that Enter and
// Escape both press. Returns once it is closed.
void ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& message);
