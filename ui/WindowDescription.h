// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as plain data, without any toolkit: each control's kind,
// name, place, caption, start value, tab position and what a screen reader
// says of it; the fonts and colours of each kind; the window's own size,
// place and caption. Every front end builds its window from this and holds
// none of it a second time.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/calculators.h"

namespace tavelin::window {

struct Colour {
  std::uint8_t red, green, blue;
};

// A background and the text drawn on it, always fixed together, so that a
// desktop theme can change neither half of the pair alone.
struct Colours {
  Colour background;
  Colour text;
};

// The families a front end tries in this order, taking the first the system
// has, at `pixelSize` pixels per em at 96 pixels per inch.
struct Font {
  std::array<std::u16string_view, 3> families;
  int pixelSize;
  bool fixedPitch;  // what to ask for where none of the families is installed
};

struct Rect {
  int left, top, width, height;
};

enum class Kind {
  Picture,       // the artwork under everything
  CaptionLabel,  // names the control beside it, on the artwork's panel
  UnitLabel,     // the unit after a field
  InputField,
  ResultField,  // editable like the others, only coloured apart
  Button,
  Selector,  // drop-down list whose entry field also takes typing
};

struct Control {
  Kind kind;
  std::string_view name;               // "Edit1": the Qt object name, the Win32 lookup key
  Rect geometry;                       // client pixels at 96 pixels per inch
  std::u16string_view caption;         // labels and buttons
  int tabPosition = -1;                // -1: never takes the focus
  std::string_view captionLabel = {};  // the label that names this control
  std::u16string_view accessibleName = {};
  std::u16string_view accessibleDescription = {};
  std::u16string_view startText = {};              // fields
  std::span<const std::string_view> entries = {};  // selectors, from the core's unit tables
  int startIndex = -1;                             // selectors
};

inline constexpr std::u16string_view Caption = u"Tavelin";
inline constexpr Rect Geometry = {55, -2, 867, 614};  // place on the screen, client size

inline constexpr Colour Black = {0x00, 0x00, 0x00};
inline constexpr Colours WindowColours = {{0xF8, 0xF8, 0xF1}, Black};  // and the unit labels
inline constexpr Colours PanelColours = {{0xF7, 0xF4, 0xF0}, Black};   // caption labels
inline constexpr Colours FieldColours = {{0xFF, 0xFF, 0xFF}, Black};   // fields, selectors
inline constexpr Colours ResultColours = {{0xEE, 0xFD, 0xC1}, Black};
inline constexpr Colours ButtonColours = {{0xEF, 0xEF, 0xEF}, Black};
// The artwork's light grey around its white sheet.
inline constexpr Colour ArtworkSurround = {0xEF, 0xEF, 0xEF};

// The window font serves fields, buttons, selectors and unit labels.
inline constexpr Font WindowFont = {
    {u"Terminal", u"Liberation Mono", u"DejaVu Sans Mono"}, 16, true};
inline constexpr Font CaptionFont = {
    {u"MS Sans Serif", u"Liberation Sans", u"DejaVu Sans"}, 16, false};

inline constexpr const Font& FontOf(Kind kind) {
  return kind == Kind::CaptionLabel ? CaptionFont : WindowFont;
}

// The colours a control of `kind` is drawn in; the picture draws its own.
inline constexpr const Colours& ColoursOf(Kind kind) {
  switch (kind) {
    case Kind::CaptionLabel: return PanelColours;
    case Kind::InputField:
    case Kind::Selector: return FieldColours;
    case Kind::ResultField: return ResultColours;
    case Kind::Button: return ButtonColours;
    case Kind::Picture:
    case Kind::UnitLabel: break;
  }
  return WindowColours;
}

// What the input fields take, shown as their tooltip.
inline constexpr std::u16string_view InputHelp =
    u"Zahl mit Vorsatzzeichen, z. B. 208n, 4k7, 2,2n oder 1e-9.\n"
    u"Vorsätze: T G M k/K m u n p (Tera bis Piko); Komma oder Punkt als Dezimaltrenner.";

template <std::size_t N>
constexpr std::array<std::string_view, N> EntriesOf(const std::array<Unit, N>& units) {
  std::array<std::string_view, N> entries;
  for (std::size_t i = 0; i < N; ++i) entries[i] = units[i].entry;
  return entries;
}
inline constexpr auto FrequencyEntries = EntriesOf(FrequencyUnits);
inline constexpr auto InductanceEntries = EntriesOf(InductanceUnits);

inline constexpr std::u16string_view ResultHelp =
    u"Ergebnis: roh mit 12 Nachkommastellen oder in der gewählten Einheit";

// From bottom to top: the picture lies under everything, the labels are
// drawn on it, the fields, buttons and selectors lie above both.
inline constexpr std::array<Control, 26> Controls = {{
    {Kind::Picture,
     "Image2",
     {0, 0, 867, 612},
     {},
     -1,
     {},
     u"Zeichnungen und Formeln",
     u"Zeichnung einer Zylinderspule mit dem Durchmesser d und der Wicklungslänge l. "
     u"Induktivität der Spule: L = μ0 · n² · A / l, also magnetische Feldkonstante mal "
     u"Windungszahl zum Quadrat mal Querschnittsfläche, geteilt durch die Länge. "
     u"Zahlenwertgleichung: L = 1 nH · n² · (D²/mm²) / (l/mm), also 1 Nanohenry mal "
     u"Windungszahl zum Quadrat mal Durchmesser in Millimetern zum Quadrat, geteilt durch "
     u"die Länge in Millimetern. "
     u"Resonanzfrequenz des Schwingkreises: f = 1 / (2π · √(L · C)), also 1 geteilt durch "
     u"2 Pi mal die Wurzel aus Induktivität mal Kapazität. "
     u"Schaltbild eines Schwingkreises aus der Spule L und dem Kondensator C, daneben eine "
     u"Sinusschwingung. Rechts die Abschnitte „Berechnung der Spuleninduktivität“ und "
     u"„Berechnung der Schwingkreisfrequenz“."},
    {Kind::CaptionLabel, "Label1", {290, 392, 81, 20}, u"Induktivität:"},
    {Kind::CaptionLabel, "Label2", {290, 431, 71, 20}, u"Kapazität:"},
    {Kind::CaptionLabel, "Label3", {290, 474, 72, 20}, u"Frequenz:"},
    {Kind::UnitLabel, "Label4", {656, 392, 10, 18}, u"H"},
    {Kind::UnitLabel, "Label5", {656, 431, 10, 18}, u"F"},
    {Kind::CaptionLabel, "Label7", {290, 99, 99, 20}, u"Durchmesser:"},
    {Kind::CaptionLabel, "Label8", {290, 138, 49, 20}, u"Länge:"},
    {Kind::CaptionLabel, "Label9", {290, 177, 85, 20}, u"Windungen:"},
    {Kind::UnitLabel, "Label10", {656, 98, 10, 18}, u"m"},
    {Kind::UnitLabel, "Label11", {656, 137, 10, 18}, u"m"},
    {Kind::UnitLabel, "Label12", {656, 176, 30, 18}, u"Wnd"},
    {Kind::CaptionLabel, "Label13", {290, 221, 81, 20}, u"Induktivität:"},
    {Kind::CaptionLabel, "Label15", {290, 261, 88, 20}, u"Multiplikator:"},
    {Kind::CaptionLabel, "Label16", {290, 511, 88, 20}, u"Multiplikator:"},
    {Kind::InputField,
     "Edit1",
     {450, 387, 200, 26},
     {},
     0,
     "Label1",
     u"Induktivität in Henry",
     u"Induktivität des Schwingkreises in Henry",
     u"208n"},
    {Kind::InputField,
     "Edit2",
     {450, 426, 200, 26},
     {},
     1,
     "Label2",
     u"Kapazität in Farad",
     u"Kapazität des Schwingkreises in Farad",
     u"16p"},
    {Kind::ResultField,
     "Edit3",
     {450, 471, 200, 26},
     {},
     2,
     "Label3",
     u"Resonanzfrequenz in Hertz",
     ResultHelp,
     u"87.243 MHz"},
    {Kind::Button,
     "Button1",
     {734, 416, 62, 78},
     u"CALC",
     3,
     {},
     u"Frequenz berechnen",
     u"Berechnet die Resonanzfrequenz des Schwingkreises"},
    {Kind::Selector,
     "ComboBox1",
     {450, 508, 199, 26},
     {},
     4,
     "Label16",
     u"Einheit der Frequenz",
     u"Einheit, in der die Resonanzfrequenz angezeigt wird",
     {},
     FrequencyEntries,
     2},
    {Kind::InputField,
     "Edit4",
     {450, 94, 200, 26},
     {},
     5,
     "Label7",
     u"Durchmesser in Meter",
     u"Durchmesser der Spule in Meter",
     u"10m"},
    {Kind::InputField,
     "Edit5",
     {450, 133, 200, 26},
     {},
     6,
     "Label8",
     u"Länge in Meter",
     u"Wicklungslänge der Spule in Meter",
     u"12m"},
    {Kind::InputField,
     "Edit6",
     {450, 172, 200, 26},
     {},
     7,
     "Label9",
     u"Windungen",
     u"Anzahl der Windungen",
     u"5"},
    {Kind::Button,
     "Button2",
     {734, 138, 70, 78},
     u"CALC",
     8,
     {},
     u"Induktivität berechnen",
     u"Berechnet die Induktivität der Spule"},
    {Kind::Selector,
     "ComboBox2",
     {449, 259, 199, 26},
     {},
     9,
     "Label15",
     u"Einheit der Induktivität",
     u"Einheit, in der die Induktivität der Spule angezeigt wird",
     {},
     InductanceEntries,
     3},
    {Kind::ResultField,
     "Edit7",
     {450, 223, 200, 26},
     {},
     10,
     "Label13",
     u"Induktivität der Spule in Henry",
     ResultHelp,
     u"0.208 uH"},
}};

// At start the focus is in this field, with its whole text selected.
inline constexpr std::string_view StartFocus = "Edit1";

// The window's two sections from top to bottom, as its panel shows them:
// the heading the artwork letters on each, and its controls in the order
// they are read and filled in: every input field with its unit label, then
// the result field, the unit selector and CALC. (Each control's caption
// label is its `captionLabel`.) A layout that stacks the window's controls,
// as on a phone, follows this.
struct SectionRow {
  std::string_view control;
  std::string_view unitLabel = {};
};
struct Section {
  std::string_view name;  // "Coil": an id for the section's heading
  std::u16string_view heading;
  std::array<SectionRow, 6> rows;
  int rowCount;
};
inline constexpr std::array<Section, 2> Sections = {{
    {"Coil",
     u"Berechnung der Spuleninduktivität",
     {{{"Edit4", "Label10"},
       {"Edit5", "Label11"},
       {"Edit6", "Label12"},
       {"Edit7"},
       {"ComboBox2"},
       {"Button2"}}},
     6},
    {"Tank",
     u"Berechnung der Schwingkreisfrequenz",
     {{{"Edit1", "Label4"}, {"Edit2", "Label5"}, {"Edit3"}, {"ComboBox1"}, {"Button1"}}},
     5},
}};

// The control called `name`; every name the front ends and handlers use is
// in the table, which a test checks.
const Control& ControlNamed(std::string_view name);

// What a screen reader announces a control by, in every front end: its
// `accessibleName`, and for a button what the button shows first, so that
// speech input finds it by the word on it:
//   Button1 -> u"CALC Frequenz berechnen";  Edit1 -> u"Induktivität in Henry"
std::u16string AccessibleNameOf(const Control& control);

// The focusable controls in tab order.
std::array<const Control*, 11> TabOrder();

// The entry of `selector` that `text` names, ignoring the case of ASCII
// letters (the entries are ASCII), or -1:
//   "ghz" -> 1 in ComboBox1;  "GHZx" -> -1;  "[off]" -> 0
int EntryMatching(const Control& selector, std::u16string_view text);

}  // namespace tavelin::window
