// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/Palette.h"

#include "ui/WindowDescription.h"

namespace {

using tavelin::window::Colour;

// Builds the window's palette from a constant table with one row per colour role. Colours from the
// window description pass through Rgb, which makes them opaque QRgb values that can stand beside
// the literal ones. WindowPalette then copies each row into the three colour groups, the normal
// colour serving both the active and the inactive one.
constexpr QRgb Rgb(Colour colour) { return qRgb(colour.red, colour.green, colour.blue); }

struct RoleColours {
  QPalette::ColorRole role;
  QRgb normal;    // active and inactive
  QRgb disabled;  // nothing in the window is ever disabled; kept for completeness
};

using tavelin::window::ButtonColours;
using tavelin::window::FieldColours;
using tavelin::window::WindowColours;

constexpr RoleColours LightRoles[] = {
    {QPalette::Window, Rgb(WindowColours.background), Rgb(WindowColours.background)},
    {QPalette::WindowText, Rgb(WindowColours.text), 0xFFBEBEBE},
    {QPalette::Base, Rgb(FieldColours.background), 0xFFEFEFEF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::Text, Rgb(FieldColours.text), 0xFFBEBEBE},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    {QPalette::Button, Rgb(ButtonColours.background), Rgb(ButtonColours.background)},
    {QPalette::ButtonText, Rgb(ButtonColours.text), 0xFFBEBEBE},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent, 0xFF308CC6, 0xFF919191},
#endif
};

}  // namespace

QPalette WindowPalette() {
  QPalette palette;
  for (const RoleColours& colours : LightRoles) {
    // fromRgba keeps the alpha byte; the QColor constructor taking a QRgb ignores it and would
    // make the placeholder text opaque.
    const QColor normal = QColor::fromRgba(colours.normal);
    palette.setColor(QPalette::Active, colours.role, normal);
    palette.setColor(QPalette::Inactive, colours.role, normal);
    palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
  }
  return palette;
}
