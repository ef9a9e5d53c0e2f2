// SPDX-License-Identifier: GPL-3.0-or-later
// Qt widgets made from the window's description.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "ui/WindowDescription.h"

inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string FromQString(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The first family of `font` that the system has, at its pixel size.
QFont QtFont(const tavelin::window::Font& font);

// Creates `control` as a child of `form`: its kind of widget, name, place,
// caption, font (`captionFont` for caption labels, else the form's),
// colours, entries and what screen readers say of it.
QWidget* CreateControl(QWidget* form, const tavelin::window::Control& control,
                       const QFont& captionFont);
