// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/WebWindow.h"

#include "ui/WindowDescription.h"

// Implemented by the page's script (library.js). Texts cross as UTF-16 code
// units, so that every character the user typed, a lone surrogate too,
// reaches the shared Windows-1252 rule as it is.
extern "C" {
// Counts UTF-16 code units. Text() sizes its buffer from this number and tavelin_page_copy_text is
// told no capacity, so both must agree on the same control's text.
int tavelin_page_text_length(int control);
void tavelin_page_copy_text(int control, char16_t* buffer);
void tavelin_page_set_text(int control, const char16_t* text, int length);
int tavelin_page_selected_index(int control);
void tavelin_page_select(int control, int index, int keepText);
void tavelin_page_focus_with_text_selected(int control);
void tavelin_page_show_box(const char16_t* text, int length, int error);
}

namespace tavelin::web {

namespace {

int IndexOf(std::string_view name) {
  // The position comes from pointer subtraction, so ControlNamed must return a reference into
  // window::Controls itself; a copy would give a meaningless index. The third element gives 2.
  return static_cast<int>(&window::ControlNamed(name) - window::Controls.data());
}

int Length(std::u16string_view text) { return static_cast<int>(text.size()); }

}  // namespace

void WebWindow::Dispatch(int index, Event event) {
  // The index comes from the page's script, so it is checked before it subscripts Controls; one
  // out of range is ignored.
  if (index < 0 || index >= static_cast<int>(window::Controls.size())) return;
  const std::string_view name = window::Controls[index].name;
  switch (event) {
    case Event::Click:
      if (name == "Button1") Button1Click();
      if (name == "Button2") Button2Click();
      break;
    case Event::Pick:
      if (name == "ComboBox1") ComboBox1Change();
      if (name == "ComboBox2") ComboBox2Change();
      break;
    case Event::TextEdited:
      // Both selectors share one handler, which is told by name which of them was edited.
      if (name == "ComboBox1" || name == "ComboBox2") SelectorTextEdited(name);
      break;
  }
}

std::u16string WebWindow::Text(std::string_view control) const {
  const int index = IndexOf(control);
  // The string gets its full size first, because the script writes straight into its storage. An
  // empty text still gives a valid data() pointer.
  std::u16string text(static_cast<std::size_t>(tavelin_page_text_length(index)), u'\0');
  tavelin_page_copy_text(index, text.data());
  return text;
}

void WebWindow::SetText(std::string_view control, std::u16string_view text) {
  // The length travels with the pointer because a string_view need not end in a null.
  tavelin_page_set_text(IndexOf(control), text.data(), Length(text));
}

int WebWindow::SelectedIndex(std::string_view selector) const {
  return tavelin_page_selected_index(IndexOf(selector));
}

void WebWindow::Select(std::string_view selector, int index, bool keepText) {
  tavelin_page_select(IndexOf(selector), index, keepText ? 1 : 0);
}

void WebWindow::FocusWithTextSelected(std::string_view field) {
  tavelin_page_focus_with_text_selected(IndexOf(field));
}

void WebWindow::ShowSimpleMessage(std::u16string_view message) {
  // The last argument picks the kind of box: 0 for a plain message, 1 for an error.
  tavelin_page_show_box(message.data(), Length(message), 0);
}

void WebWindow::ShowErrorBox(std::u16string_view message) {
  tavelin_page_show_box(message.data(), Length(message), 1);
}

}  // namespace tavelin::web
