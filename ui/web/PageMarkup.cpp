// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/PageMarkup.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/WindowDescription.h"

namespace tavelin::web {

using window::Colour;
using window::Control;
using window::Controls;
using window::Font;
using window::Kind;
using window::Section;
using window::Sections;

namespace {

std::string Ascii(std::string_view text) { return std::string(text); }

std::string Css(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

// The artwork's heading blue, darkened to read at 4.5 : 1 on the window's
// colour in the size the touch layout gives the headings.
constexpr Colour HeadingColour = {0x00, 0x5A, 0xC8};

// The shipped family first, then the description's families, then the
// generic family the description asks for.
std::string FontFamilies(const Font& font, std::string_view shipped) {
  std::string families = "\"" + Ascii(shipped) + "\"";
  for (const std::u16string_view family : font.families)
    if (Utf8(family) != shipped) families += ", \"" + Utf8(family) + "\"";
  return families + (font.fixedPitch ? ", monospace" : ", sans-serif");
}

std::string KindClass(Kind kind) {
  switch (kind) {
    case Kind::Picture: return "picture";
    case Kind::CaptionLabel: return "caption";
    case Kind::UnitLabel: return "unit";
    case Kind::InputField: return "field input";
    case Kind::ResultField: return "field result";
    case Kind::Button: return "button";
    case Kind::Selector: break;
  }
  return "selector";
}

int IndexOf(const Control& control) { return static_cast<int>(&control - Controls.data()); }

// id, class and index, which the page's script maps to the description.
std::string Identity(const Control& control) {
  return "id=\"" + Ascii(control.name) + "\" class=\"control " + KindClass(control.kind) +
         "\" data-index=\"" + std::to_string(IndexOf(control)) + "\"";
}

std::string Description(const Control& control) {
  return "aria-describedby=\"" + Ascii(control.name) + "-description\"";
}

// What Enter on a phone's keyboard does in an input field: move to the next
// input field of the section, or in its last one press the section's CALC.
const Control* EnterTarget(const Control& field) {
  for (const Section& section : Sections) {
    bool found = false;
    const Control *next = nullptr, *button = nullptr;
    for (int i = 0; i < section.rowCount; ++i) {
      const Control& row = window::ControlNamed(section.rows[i].control);
      if (row.kind == Kind::Button) button = &row;
      if (found && !next && row.kind == Kind::InputField) next = &row;
      if (&row == &field) found = true;
    }
    if (found) return next ? next : button;
  }
  return nullptr;
}

std::string TextField(const Control& control) {
  std::string markup = "<input " + Identity(control) + " type=\"text\" value=\"" +
                       Escaped(control.startText) + "\" aria-label=\"" +
                       Escaped(window::AccessibleNameOf(control)) + "\" " + Description(control) +
                       " autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\"";
  if (control.kind == Kind::InputField) {
    // A phone shows its number keypad; the page's keys type the letters.
    const Control* enter = EnterTarget(control);
    markup += " title=\"" + Escaped(window::InputHelp) +
              "\" inputmode=\"decimal\" enterkeyhint=\"" +
              (enter->kind == Kind::Button ? "go" : "next") + "\" data-enter=\"" +
              Ascii(enter->name) + "\"";
  }
  return markup + ">\n";
}

// An editable combobox: the entry field takes typing, the arrow opens the
// list of entries (WAI-ARIA's combobox pattern with a listbox popup).
std::string Selector(const Control& control) {
  const std::string name = Ascii(control.name);
  const std::string label = Escaped(control.accessibleName);
  const std::string_view start =
      control.startIndex >= 0 ? control.entries[control.startIndex] : std::string_view();
  std::string markup = "<div " + Identity(control) + ">\n";
  markup += "<input id=\"" + name + "-entry\" class=\"selector-entry\" type=\"text\" value=\"" +
            Ascii(start) + "\" role=\"combobox\" aria-expanded=\"false\" aria-controls=\"" + name +
            "-list\" aria-autocomplete=\"none\" aria-label=\"" + label + "\" " +
            Description(control) +
            " autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\">\n";
  markup += "<span class=\"selector-arrow\" aria-hidden=\"true\"></span>\n";
  markup += "<ul id=\"" + name + "-list\" class=\"selector-list\" role=\"listbox\" aria-label=\"" +
            label + "\" hidden>\n";
  for (std::size_t i = 0; i < control.entries.size(); ++i)
    markup += "<li id=\"" + name + "-" + std::to_string(i) + "\" role=\"option\" aria-selected=\"" +
              (static_cast<int>(i) == control.startIndex ? "true" : "false") + "\">" +
              Ascii(control.entries[i]) + "</li>\n";
  return markup + "</ul>\n</div>\n";
}

std::string ControlMarkup(const Control& control) {
  switch (control.kind) {
    case Kind::Picture:
      return "<img " + Identity(control) +
             " src=\"artwork.png\" srcset=\"artwork.png 1x, artwork@2x.png 2x\" width=\"" +
             std::to_string(control.geometry.width) + "\" height=\"" +
             std::to_string(control.geometry.height) + "\" alt=\"" +
             Escaped(control.accessibleName) + "\" " + Description(control) + ">\n";
    case Kind::CaptionLabel:
    case Kind::UnitLabel:
      return "<span " + Identity(control) + ">" + Escaped(control.caption) + "</span>\n";
    case Kind::InputField:
    case Kind::ResultField: return TextField(control);
    case Kind::Button:
      return "<button " + Identity(control) + " type=\"button\" aria-label=\"" +
             Escaped(window::AccessibleNameOf(control)) + "\" " + Description(control) + ">" +
             Escaped(control.caption) + "</button>\n";
    case Kind::Selector: break;
  }
  return Selector(control);
}

// The section whose first control in tab order is `control`, if any.
const Section* SectionStartingWith(const Control& control) {
  for (const Section& section : Sections) {
    const Control* first = nullptr;
    for (int i = 0; i < section.rowCount; ++i) {
      const Control& row = window::ControlNamed(section.rows[i].control);
      if (!first || row.tabPosition < first->tabPosition) first = &row;
    }
    if (first == &control) return &section;
  }
  return nullptr;
}

// The row of keys for a phone, whose number keypad has none of the letters:
// its name, and what the reader accepts beyond digits. The keys never take
// the focus from the field they type into.
constexpr std::u16string_view KeysName = u"Zeichen, die das Ziffernfeld nicht hat";
constexpr std::string_view TypedKeys[] = {",", ".", "-", "e", "T", "G", "M",
                                          "k", "K", "m", "u", "n", "p"};

std::string KeysMarkup() {
  std::string markup = "<div id=\"Keys\" class=\"keys\" role=\"toolbar\" aria-label=\"" +
                       Escaped(KeysName) + "\" hidden>\n";
  for (const std::string_view key : TypedKeys)
    markup += "<button type=\"button\" tabindex=\"-1\" data-key=\"" + Ascii(key) + "\">" +
              Ascii(key) + "</button>\n";
  return markup + "</div>\n";
}

// Below the breakpoint: the title, the picture at the screen's width, then
// the sections in the window's order, each control under its caption with
// its unit beside it, every control at least 44 px each way and every text
// at least 16 px, so that a phone neither zooms nor misses a tap.
std::string TouchLayout() {
  const window::Colours& windowColours = window::WindowColours;
  std::string css = "@media " + TouchLayoutQuery() + " {\n";
  css += "  body { background: " + Css(windowColours.background) + "; }\n";
  css +=
      "  .viewport { width: auto; height: auto; }\n"
      "  .window { position: static; width: auto; height: auto; transform: none; display: grid; "
      "grid-template-columns: minmax(0, 1fr) 3.5em; column-gap: 8px; align-items: center; "
      "padding: 0 16px 32px; }\n"
      "  .control { position: static; width: auto; height: auto; }\n"
      "  .page-title { position: static; width: auto; height: auto; clip: auto; "
      "grid-column: 1 / -1; margin: 12px 0; font-family: " +
      FontFamilies(window::CaptionFont, ShippedSansFamily) +
      "; font-size: 24px; }\n"
      "  #Image2 { grid-column: 1 / -1; width: 100%; height: auto; order: 1; }\n"
      "  .section-heading { position: static; width: auto; height: auto; clip: auto; "
      "white-space: normal; grid-column: 1 / -1; margin: 24px 0 4px; font-family: " +
      FontFamilies(window::CaptionFont, ShippedSansFamily) +
      "; font-size: 20px; color: " + Css(HeadingColour) +
      "; }\n"
      "  .caption { grid-column: 1 / -1; background: none; line-height: 24px; font-size: 16px; "
      "margin-top: 12px; white-space: normal; }\n"
      "  .field, .selector { min-height: 48px; font-size: 16px; }\n"
      "  .selector { position: relative; }\n"
      "  .unit { line-height: 48px; }\n"
      "  .selector-entry { right: 44px; }\n"
      "  .selector-arrow { width: 44px; }\n"
      "  .selector-arrow::after { left: 17px; top: 20px; }\n"
      "  .selector-list li { line-height: 44px; }\n"
      "  .button { grid-column: 1 / -1; min-height: 48px; margin-top: 16px; }\n"
      "  .keys { display: grid; grid-template-columns: repeat(auto-fill, minmax(44px, 1fr)); "
      "gap: 4px; grid-column: 1 / -1; margin-top: 8px; }\n"
      "  .keys[hidden] { display: none; }\n"
      "  .keys button { min-height: 44px; padding: 0; font: inherit; "
      "font-size: 18px; background: " +
      Css(window::ButtonColours.background) + "; color: " + Css(window::ButtonColours.text) +
      "; border: 1px solid #767676; border-radius: 3px; }\n"
      "  .box { font-size: 16px; max-width: calc(100vw - 32px); }\n"
      "  .box-title { font-size: 16px; }\n"
      "  .box-buttons button { min-height: 44px; min-width: 88px; }\n";
  // The sections in the window's order, each after its heading; in each,
  // a row's caption, control and unit, row after row, the controls without
  // a unit across both columns. (The page's script puts the keys after the
  // focused field's unit.)
  for (std::size_t s = 0; s < Sections.size(); ++s) {
    const Section& section = Sections[s];
    const int first = 100 * static_cast<int>(s + 1);
    css += "  #" + Ascii(section.name) + "Heading { order: " + std::to_string(first) + "; }\n";
    for (int i = 0; i < section.rowCount; ++i) {
      const Control& control = window::ControlNamed(section.rows[i].control);
      const int order = first + 10 * (i + 1);
      if (!control.captionLabel.empty())
        css += "  #" + Ascii(control.captionLabel) + " { order: " + std::to_string(order) + "; }\n";
      css += "  #" + Ascii(control.name) + " { order: " + std::to_string(order + 1) +
             (section.rows[i].unitLabel.empty() ? "; grid-column: 1 / -1" : "") + "; }\n";
      if (!section.rows[i].unitLabel.empty())
        css += "  #" + Ascii(section.rows[i].unitLabel) + " { order: " + std::to_string(order + 2) +
               "; }\n";
    }
  }
  return css + "}\n";
}

}  // namespace

std::string TouchLayoutQuery() {
  // The smallest text and the smallest side of a control that takes the focus.
  int smallestText = std::min(window::WindowFont.pixelSize, window::CaptionFont.pixelSize);
  int smallestSide = window::Geometry.width;
  for (const Control* control : window::TabOrder())
    smallestSide = std::min({smallestSide, control->geometry.width, control->geometry.height});
  const auto widthFor = [](int designed, int least) {
    return (window::Geometry.width * least + designed - 1) / designed;  // rounded up
  };
  const int narrowest =
      std::max(widthFor(smallestText, LeastTextPixels), widthFor(smallestSide, LeastControlPixels));
  return "(max-width: " + std::to_string(narrowest - 1) + ".98px)";
}

std::string Utf8(std::u16string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += static_cast<char>(0xC0 | (c >> 6));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      bytes += static_cast<char>(0xE0 | (c >> 12));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | (c >> 18));
      bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

std::string Escaped(std::u16string_view text) { return Escaped(std::string_view(Utf8(text))); }

std::string Escaped(std::string_view utf8) {
  std::string escaped;
  for (const char c : utf8) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string IndexHtml(std::string_view monoFontFile, std::string_view sansFontFile) {
  const std::string caption = Escaped(window::Caption);
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
      std::string(SecurityPolicy) + "\">\n"
      "<meta name=\"color-scheme\" content=\"light dark\">\n"
      "<meta name=\"theme-color\" content=\"" +
      Css(window::WindowColours.background) + "\">\n<title>" + caption +
      "</title>\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"icon-192.png\" type=\"image/png\">\n"
      "<link rel=\"stylesheet\" href=\"tavelin.css\">\n";
  for (const std::string_view font : {monoFontFile, sansFontFile})
    html += "<link rel=\"preload\" href=\"" + Ascii(font) +
            "\" as=\"font\" type=\"font/woff2\" crossorigin>\n";
  // The module downloads while the page is parsed.
  html +=
      "<link rel=\"preload\" href=\"tavelin.wasm\" as=\"fetch\" type=\"application/wasm\" "
      "crossorigin>\n"
      "<script src=\"tavelin.js\" defer></script>\n"
      "<script src=\"page.js\" defer></script>\n"
      "</head>\n<body>\n<div id=\"Viewport\" class=\"viewport\">\n"
      "<main id=\"Form1\" class=\"window\" aria-label=\"" +
      caption + "\" aria-busy=\"true\" data-start-focus=\"" + Ascii(window::StartFocus) +
      "\" data-touch-layout=\"" + TouchLayoutQuery() + "\">\n";
  // The title, then the picture and the labels, as they lie under the rest;
  // then the controls that take the focus, in tab order, which is also the
  // order a screen reader reads them in, each section after its heading.
  // (The wide window's pixels depend on this order: its corners' shading
  // changes with the order its parts are painted in.)
  html += "<h1 id=\"PageTitle\" class=\"page-title\">" + caption + "</h1>\n";
  for (const Control& control : Controls)
    if (control.tabPosition < 0) html += ControlMarkup(control);
  for (const Control* control : window::TabOrder()) {
    if (const Section* section = SectionStartingWith(*control))
      html += "<h2 id=\"" + Ascii(section->name) + "Heading\" class=\"section-heading\">" +
              Escaped(section->heading) + "</h2>\n";
    html += ControlMarkup(*control);
  }
  html += KeysMarkup();
  for (const Control& control : Controls) {
    if (!control.accessibleDescription.empty())
      html += "<p id=\"" + Ascii(control.name) + "-description\" hidden>" +
              Escaped(control.accessibleDescription) + "</p>\n";
  }
  // Beside the window, not in it: the design view, opened with the
  // window's texts (page.js writes them into the link).
  html +=
      "</main>\n</div>\n"
      "<nav class=\"beyond\"><a id=\"EntwurfLink\" href=\"entwurf.html\">Entwurf: "
      "Normwerte, Modelle und mehr</a></nav>\n"
      "<dialog id=\"MessageBox\" class=\"box\" aria-labelledby=\"MessageBoxTitle\" "
      "aria-describedby=\"MessageBoxText\">\n"
      "<h1 id=\"MessageBoxTitle\" class=\"box-title\">" +
      caption +
      "</h1>\n"
      "<div class=\"box-body\"><span id=\"MessageBoxIcon\" class=\"box-icon\" "
      "aria-hidden=\"true\" hidden></span><p id=\"MessageBoxText\" class=\"box-text\"></p></div>\n"
      "<div class=\"box-buttons\"><button id=\"MessageBoxOk\" type=\"button\">OK</button></div>\n"
      "</dialog>\n</body>\n</html>\n";
  return html;
}

std::string StyleSheet(std::string_view monoFontFile, std::string_view sansFontFile) {
  const window::Colours& windowColours = window::WindowColours;
  std::string css;
  css += "@font-face { font-family: \"" + Ascii(ShippedMonoFamily) + "\"; src: url(\"" +
         Ascii(monoFontFile) + "\") format(\"woff2\"); font-display: block; }\n";
  css += "@font-face { font-family: \"" + Ascii(ShippedSansFamily) + "\"; src: url(\"" +
         Ascii(sansFontFile) + "\") format(\"woff2\"); font-display: block; }\n";
  css += "html { -webkit-text-size-adjust: none; text-size-adjust: none; }\n";
  // Around the window the page continues the artwork's grey surround.
  css +=
      "body { margin: 0; background: " + Css(window::ArtworkSurround) + "; overflow-x: hidden; }\n";
  css += "@media (prefers-color-scheme: dark) { body { background: #202020; } }\n";
  // The window keeps its designed light look in a dark scheme, as it sits
  // on its light artwork; the viewport's size follows the window's scale.
  css += ".viewport { position: relative; width: " + Px(window::Geometry.width) +
         "; height: " + Px(window::Geometry.height) + "; }\n";
  css += ".window { position: absolute; left: 0; top: 0; width: " + Px(window::Geometry.width) +
         "; height: " + Px(window::Geometry.height) +
         "; transform-origin: 0 0; background: " + Css(windowColours.background) +
         "; color: " + Css(windowColours.text) + "; color-scheme: light; font-family: " +
         FontFamilies(window::WindowFont, ShippedMonoFamily) +
         "; font-size: " + Px(window::WindowFont.pixelSize) + "; }\n";
  css +=
      ".control { position: absolute; box-sizing: border-box; margin: 0; padding: 0; "
      "font: inherit; }\n";
  // The artwork letters the title and the headings: for screen readers only.
  css +=
      ".page-title, .section-heading { position: absolute; width: 1px; height: 1px; margin: 0; "
      "overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }\n"
      ".keys { display: none; }\n";
  // Every control at its place in the window, wherever the window is shown
  // whole (scaled on narrower screens), not in the touch layout.
  css += "@media not all and " + TouchLayoutQuery() + " {\n";
  for (const Control& control : Controls) {
    const window::Rect& place = control.geometry;
    css += "  #" + Ascii(control.name) + " { left: " + Px(place.left) + "; top: " + Px(place.top) +
           "; width: " + Px(place.width) + "; height: " + Px(place.height) + "; }\n";
  }
  css += "}\n";
  const auto colours = [](Kind kind) {
    const window::Colours& pair = window::ColoursOf(kind);
    return "background-color: " + Css(pair.background) + "; color: " + Css(pair.text) + ";";
  };
  css += ".caption { " + colours(Kind::CaptionLabel) +
         " font-family: " + FontFamilies(window::CaptionFont, ShippedSansFamily) +
         "; font-size: " + Px(window::CaptionFont.pixelSize) +
         "; line-height: 20px; white-space: nowrap; }\n";
  css += ".unit { " + colours(Kind::UnitLabel) + " line-height: 18px; white-space: pre; }\n";
  css += ".field { " + colours(Kind::InputField) +
         " border: 1px solid #767676; border-radius: 2px; padding: 0 4px; }\n";
  css += ".result { " + colours(Kind::ResultField) + " }\n";
  css += ".button { " + colours(Kind::Button) +
         " border: 1px solid #767676; border-radius: 3px; cursor: default; }\n";
  css += ".button:active { background-color: #d8d8d8; }\n";
  css += ".selector { " + colours(Kind::Selector) +
         " border: 1px solid #767676; border-radius: 2px; }\n";
  css +=
      ".selector-entry { position: absolute; left: 0; top: 0; bottom: 0; right: 20px; "
      "box-sizing: border-box; border: 0; padding: 0 4px; margin: 0; font: inherit; "
      "background: transparent; color: inherit; }\n"
      ".selector-arrow { position: absolute; right: 0; top: 0; bottom: 0; width: 20px; }\n"
      ".selector-arrow::after { content: \"\"; position: absolute; left: 5px; top: 9px; "
      "border: 5px solid transparent; border-top: 6px solid currentColor; }\n"
      ".selector-list { position: absolute; left: -1px; top: 100%; width: 100%; margin: 0; "
      "padding: 1px 0; list-style: none; z-index: 1; border: 1px solid #767676; " +
      colours(Kind::Selector) +
      " }\n"
      ".selector-list[hidden] { display: none; }\n"
      ".selector-list li { padding: 0 4px; line-height: 20px; white-space: pre; }\n"
      ".selector-list li.active { background-color: #0a53be; color: #ffffff; }\n";
  css += ".box { font-family: " + FontFamilies(window::CaptionFont, ShippedSansFamily) +
         "; font-size: 15px; min-width: 260px; max-width: 600px; padding: 0; "
         "border: 1px solid #767676; background: #ffffff; color: #000000; color-scheme: light; }\n"
         ".box::backdrop { background: rgba(0, 0, 0, 0.15); }\n"
         ".box-title { margin: 0; padding: 6px 10px; font-size: 15px; font-weight: normal; "
         "background: #ececec; color: #000000; }\n"
         ".box-body { display: flex; align-items: center; gap: 12px; padding: 16px 16px 8px; }\n"
         ".box-text { margin: 0; white-space: pre-wrap; overflow-wrap: anywhere; }\n"
         ".box-icon { flex: none; width: 32px; height: 32px; border-radius: 50%; "
         "background: #c42b1c; position: relative; }\n"
         ".box-icon::before, .box-icon::after { content: \"\"; position: absolute; left: 14px; "
         "top: 7px; width: 4px; height: 18px; background: #ffffff; transform: rotate(45deg); }\n"
         ".box-icon::after { transform: rotate(-45deg); }\n"
         ".box-icon[hidden] { display: none; }\n"
         ".box-buttons { display: flex; justify-content: flex-end; padding: 8px 16px 12px; }\n"
         ".box-buttons button { font: inherit; min-width: 80px; padding: 3px 8px; }\n";
  css += ".beyond { padding: 4px 16px 16px; font: 16px " +
         FontFamilies(window::CaptionFont, ShippedSansFamily) +
         "; }\n"
         ".beyond a { display: inline-block; padding: 10px 0; color: #0b3d91; }\n"
         "@media (prefers-color-scheme: dark) { .beyond a { color: #8cc4ff; } }\n";
  css += TouchLayout();
  // In forced colours the drawn shapes keep their own colours: the arrow
  // in the text colour, the error icon red and white.
  css +=
      "@media (forced-colors: active) {\n"
      "  .selector-arrow::after { forced-color-adjust: none; border-color: transparent; "
      "border-top-color: CanvasText; }\n"
      "  .box-icon { forced-color-adjust: none; }\n"
      "}\n";
  return css;
}

std::string Manifest() {
  const std::string caption = Utf8(window::Caption);
  const std::string background = Css(window::WindowColours.background);
  return "{\n"
         "  \"name\": \"" +
         caption + "\",\n  \"short_name\": \"" + caption +
         "\",\n"
         "  \"lang\": \"de\",\n"
         "  \"id\": \"./\",\n"
         "  \"start_url\": \"./\",\n"
         "  \"scope\": \"./\",\n"
         "  \"display\": \"standalone\",\n"
         "  \"background_color\": \"" +
         background + "\",\n  \"theme_color\": \"" + background +
         "\",\n"
         "  \"shortcuts\": [\n"
         "    {\"name\": \"Tavelin Entwurf\", \"url\": \"entwurf.html\"},\n"
         "    {\"name\": \"" +
         caption +
         "\", \"url\": \"./\"}\n"
         "  ],\n"
         "  \"icons\": [\n"
         "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
         "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"}\n"
         "  ]\n}\n";
}

}  // namespace tavelin::web
