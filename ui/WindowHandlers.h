// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers and its two stored results, once for every front
// end. A front end derives from this, builds its controls from the window's
// description and supplies the few operations below; it calls a handler when
// its control's event arrives and decides nothing itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/floating_point.h"

namespace tavelin::window {

class WindowHandlers {
 public:
  virtual ~WindowHandlers() = default;

  // Fills in the start texts, selections, stored results and focus. The
  // selections fire no change handler.
  void FormCreate();
  void Button1Click();
  void ComboBox1Change();
  void Button2Click();
  void ComboBox2Change();

  // After the user edits the text of `selector` ("ComboBox1" or
  // "ComboBox2"): the entry that the text names (ignoring case) becomes
  // selected, or none, the text stays as typed, then the change handler runs.
  void SelectorTextEdited(std::string_view selector);

 protected:
  // The text of a field, a label or a selector's entry field.
  virtual std::u16string Text(std::string_view control) const = 0;
  virtual void SetText(std::string_view control, std::u16string_view text) = 0;
  virtual int SelectedIndex(std::string_view selector) const = 0;
  // Selects entry `index` (-1: none), fires no change handler and, when
  // `keepText` is set, leaves the entry field's text and cursor as they are.
  virtual void Select(std::string_view selector, int index, bool keepText) = 0;
  virtual void FocusWithTextSelected(std::string_view field) = 0;
  // The simple message box: application title, no icon, one OK.
  virtual void ShowSimpleMessage(std::u16string_view message) = 0;
  // The general error box: error icon, application title, one OK.
  virtual void ShowErrorBox(std::u16string_view message) = 0;

 private:
  // Runs a handler to its end; a failure that stops it (a floating-point
  // failure, or any other exception) is shown in the error box, with "."
  // appended when the message's last character sorts after ".".
  void RunHandler(const std::function<void()>& handler);
  void ShowFrequency();
  void ShowInductance();

  Extended LastFrequency = 0;
  Extended LastInductance = 0;
};

// The application's title from the executable's file name, without its
// directory: the name without its last extension.
//   u"Tavelin.exe" -> u"Tavelin";  u"Spulen.Rechner.bin" -> u"Spulen.Rechner";  u"Tavelin" ->
//   u"Tavelin"
std::u16string ApplicationTitleFromFileName(std::u16string_view fileName);

}  // namespace tavelin::window
