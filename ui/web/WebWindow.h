// SPDX-License-Identifier: GPL-3.0-or-later
// The page's window: the shared handlers over the page's controls. The
// controls live in the page; each operation below is one call into the
// page's script (library.js), which names a control by its index in the
// window's description.
#pragma once

#include "ui/WindowHandlers.h"

namespace tavelin::web {

// What happened to a control, as the page's script reports it.
enum class Event {
  Click = 0,       // a button was pressed
  Pick = 1,        // an entry was picked from a selector's list or by Up and Down
  TextEdited = 2,  // the user changed the text of a selector's entry field
};

class WebWindow final : public window::WindowHandlers {
 public:
  // Runs the handler of `event` on the control at `index` of the description.
  void Dispatch(int index, Event event);

 protected:
  std::u16string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::u16string_view text) override;
  int SelectedIndex(std::string_view selector) const override;
  void Select(std::string_view selector, int index, bool keepText) override;
  void FocusWithTextSelected(std::string_view field) override;
  void ShowSimpleMessage(std::u16string_view message) override;
  void ShowErrorBox(std::u16string_view message) override;
};

}  // namespace tavelin::web
