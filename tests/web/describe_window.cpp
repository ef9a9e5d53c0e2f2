// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the window's description as JSON, for the browser tests to check
// the page against:
//   describe_window
#include <cstdio>
#include <string>
#include <string_view>

#include "ui/WindowDescription.h"

namespace {

using namespace tavelin::window;

std::string Json(std::u16string_view text) {
  std::string json = "\"";
  for (const char16_t unit : text) {
    if (unit >= 0x20 && unit < 0x7F && unit != u'"' && unit != u'\\') {
      json += static_cast<char>(unit);
    } else {
      // An escape is six characters long, so eight leave room for the terminating null.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
      json += escaped;
    }
  }
  return json + "\"";
}

// Widens byte by byte without decoding, so the text must be ASCII to come out as written.
std::string Json(std::string_view text) { return Json(std::u16string(text.begin(), text.end())); }

std::string Json(Colour colour) {
  return "[" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
         std::to_string(colour.blue) + "]";
}

std::string Json(const Rect& rect) {
  return "[" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
         std::to_string(rect.width) + "," + std::to_string(rect.height) + "]";
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Picture: return "Picture";
    case Kind::CaptionLabel: return "CaptionLabel";
    case Kind::UnitLabel: return "UnitLabel";
    case Kind::InputField: return "InputField";
    case Kind::ResultField: return "ResultField";
    case Kind::Button: return "Button";
    // With no default case, a compiler that checks switches over enums can point out a kind added
    // later. Selector leaves by the return below, which gives the function a value on every path.
    case Kind::Selector: break;
  }
  return "Selector";
}

std::string Json(const Control& control) {
  std::string entries = "[";
  // The string starts as "[", so its size is above 1 once an entry is in, and the comma goes
  // before the second and later entries.
  for (const std::string_view entry : control.entries)
    entries += (entries.size() > 1 ? "," : "") + Json(entry);
  entries += "]";
  const Colours& colours = ColoursOf(control.kind);
  return "{\"name\":" + Json(control.name) + ",\"kind\":\"" + KindName(control.kind) +
         "\",\"rect\":" + Json(control.geometry) + ",\"caption\":" + Json(control.caption) +
         ",\"tabPosition\":" + std::to_string(control.tabPosition) +
         ",\"captionLabel\":" + Json(control.captionLabel) +
         ",\"accessibleName\":" + Json(control.accessibleName) +
         ",\"announcedName\":" + Json(AccessibleNameOf(control)) +
         ",\"accessibleDescription\":" + Json(control.accessibleDescription) +
         ",\"startText\":" + Json(control.startText) + ",\"entries\":" + entries +
         ",\"startIndex\":" + std::to_string(control.startIndex) +
         ",\"background\":" + Json(colours.background) + ",\"text\":" + Json(colours.text) + "}";
}

}  // namespace

int main() {
  std::string json = "{\"caption\":" + Json(Caption) + ",\"geometry\":" + Json(Geometry) +
                     ",\"startFocus\":" + Json(StartFocus) + ",\"inputHelp\":" + Json(InputHelp) +
                     ",\"controls\":[";
  // The loop must take a reference: the first control is told by its address, which a copy would
  // not share.
  for (const Control& control : Controls)
    json += (&control == Controls.data() ? "" : ",") + Json(control);
  json += "]}\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
