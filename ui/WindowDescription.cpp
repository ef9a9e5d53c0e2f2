// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowDescription.h"

#include <algorithm>
#include <cstdlib>

namespace tavelin::window {

namespace {

char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

bool EqualIgnoringAsciiCase(std::u16string_view text, std::string_view entry) {
  return text.size() == entry.size() &&
         std::equal(text.begin(), text.end(), entry.begin(), [](char16_t t, char e) {
           return LowerAscii(t) == LowerAscii(static_cast<unsigned char>(e));
         });
}

}  // namespace

const Control& ControlNamed(std::string_view name) {
  const auto* control = std::find_if(Controls.begin(), Controls.end(),
                                     [name](const Control& c) { return c.name == name; });
  if (control == Controls.end()) std::abort();  // a name missing from the table is a bug
  return *control;
}

std::u16string AccessibleNameOf(const Control& control) {
  if (control.kind != Kind::Button) return std::u16string(control.accessibleName);
  return std::u16string(control.caption) + u" " + std::u16string(control.accessibleName);
}

std::array<const Control*, 11> TabOrder() {
  std::array<const Control*, 11> order{};
  for (const Control& control : Controls)
    if (control.tabPosition >= 0) order.at(control.tabPosition) = &control;
  return order;
}

int EntryMatching(const Control& selector, std::u16string_view text) {
  const auto entry =
      std::find_if(selector.entries.begin(), selector.entries.end(),
                   [text](std::string_view e) { return EqualIgnoringAsciiCase(text, e); });
  return entry == selector.entries.end() ? -1 : static_cast<int>(entry - selector.entries.begin());
}

}  // namespace tavelin::window
