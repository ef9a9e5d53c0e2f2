// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowHandlers.h"

#include <exception>

#include "core/calculators.h"
#include "ui/WindowDescription.h"
#include "core/windows1252.h"

namespace tavelin::window {

namespace {

// The failure messages are UTF-8; all of their characters lie in the BMP.
std::u16string FromUtf8(std::string_view bytes) {
  std::u16string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    char32_t character = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (int k = 1; k < length && i + k < bytes.size(); ++k)
      character = (character << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    text += static_cast<char16_t>(character);
    i += length;
  }
  return text;
}

}  // namespace

void WindowHandlers::FormCreate() {
  for (const Control& control : Controls)
    if (!control.startText.empty()) SetText(control.name, control.startText);
  for (const Control& control : Controls)
    if (control.kind == Kind::Selector) Select(control.name, control.startIndex, false);
  LastInductance = StartInductance;
  LastFrequency = StartFrequency;
  FocusWithTextSelected(StartFocus);
}

void WindowHandlers::Button1Click() {
  RunHandler([this] {
    CalculateFrequency(
        ToWindows1252(Text("Edit1")), ToWindows1252(Text("Edit2")), SelectedIndex("ComboBox1"),
        LastFrequency, [this](const std::string& text) { SetText("Edit3", FromWindows1252(text)); },
        [this](const std::string& message) { ShowSimpleMessage(FromWindows1252(message)); });
  });
}

void WindowHandlers::ComboBox1Change() {
  RunHandler([this] { ShowFrequency(); });
}

void WindowHandlers::Button2Click() {
  RunHandler([this] {
    CalculateInductance(
        ToWindows1252(Text("Edit6")), ToWindows1252(Text("Edit4")), ToWindows1252(Text("Edit5")),
        SelectedIndex("ComboBox2"), LastInductance,
        [this](const std::string& text) { SetText("Edit7", FromWindows1252(text)); },
        [this](const std::string& message) { ShowSimpleMessage(FromWindows1252(message)); });
  });
}

void WindowHandlers::ComboBox2Change() {
  RunHandler([this] { ShowInductance(); });
}

void WindowHandlers::SelectorTextEdited(std::string_view selector) {
  Select(selector, EntryMatching(ControlNamed(selector), Text(selector)), true);
  if (selector == "ComboBox1")
    ComboBox1Change();
  else
    ComboBox2Change();
}

void WindowHandlers::ShowFrequency() {
  tavelin::ShowFrequency(
      LastFrequency, SelectedIndex("ComboBox1"),
      [this](const std::string& text) { SetText("Edit3", FromWindows1252(text)); });
}

void WindowHandlers::ShowInductance() {
  tavelin::ShowInductance(
      LastInductance, SelectedIndex("ComboBox2"),
      [this](const std::string& text) { SetText("Edit7", FromWindows1252(text)); });
}

void WindowHandlers::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    std::u16string message = FromUtf8(failure.what());
    if (!message.empty() && message.back() > u'.') message += u'.';
    ShowErrorBox(message);
  }
}

std::u16string ApplicationTitleFromFileName(std::u16string_view fileName) {
  const std::size_t dot = fileName.rfind(u'.');
  return std::u16string(dot == std::u16string_view::npos ? fileName : fileName.substr(0, dot));
}

}  // namespace tavelin::window
