// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the seeded session of user steps on the Win32 window and writes what
// the window showed after each step:
//   session_transcript.exe FILE
// The Qt window runs the same steps; the two transcripts must be equal.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cstdio>
#include <memory>

#include "tests/session/session.h"
#include "tests/win32/window_driver.h"
#include "ui/WindowDescription.h"
#include "ui/win32/WideText.h"

using tavelin::session::Step;

namespace {

// Replays session steps on a live form in this process and writes what it showed to a file.
// Perform turns a step into window messages through the driver's functions, and Take copies texts,
// selector indices, focus and closed boxes into a snapshot. RunSession receives both as callbacks
// and returns the transcript, which wmain writes as raw bytes.
class Win32Session {
 public:
  Win32Session() : form_(OpenWindow()) {}

  void Perform(const Step& step) {
    // A step without a control name leaves this null. Tab and Enter do not use it, since Press
    // sends the key to whatever has the focus.
    HWND control = step.control.empty() ? nullptr : form_->Child(step.control);
    switch (step.kind) {
      case Step::Kind::TypeIntoField:
      case Step::Kind::TypeIntoSelector: Type(control, Wide(step.text)); break;
      case Step::Kind::PickEntry:
        // What the open list does when the user picks an entry.
        SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(step.index), 0);
        // CB_SETCURSEL sends no notification, so the form is told of the change by hand.
        SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(control));
        Pump();
        break;
      case Step::Kind::ClickCalc: Click(control); break;
      case Step::Kind::Tab: Press(VK_TAB); break;
      case Step::Kind::Enter: Press(VK_RETURN); break;
    }
  }

  tavelin::session::Snapshot Take() {
    tavelin::session::Snapshot shown;
    for (const std::string& name : tavelin::session::RecordedControls()) {
      HWND control = form_->Child(name);
      shown.texts.emplace_back(name, FromWide(TextOf(control)));
      if (tavelin::window::ControlNamed(name).kind == tavelin::window::Kind::Selector)
        shown.selected.emplace_back(name,
                                    static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
    }
    for (const auto& control : tavelin::window::Controls) {
      HWND handle = form_->Child(control.name);
      // In a selector the focus lies on the inner entry field, so its parent is compared too.
      if (Focused() != nullptr && (Focused() == handle || GetParent(Focused()) == handle))
        shown.focus = control.name;
    }
    for (const BoxSeen& box : closer_.boxes)
      shown.boxes.push_back({FromWide(box.title), FromWide(box.text), box.icon});
    // Emptied so that the next snapshot holds only boxes opened after this one.
    closer_.boxes.clear();
    return shown;
  }

 private:
  // Declared before the form, so the hook is in place before the window opens and outlives it.
  BoxCloser closer_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) return 2;
  const INITCOMMONCONTROLSEX commonControls = {sizeof commonControls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&commonControls);
  Win32Session session;
  const std::string transcript =
      tavelin::session::RunSession([&session](const Step& step) { session.Perform(step); },
                                   [&session] { return session.Take(); });
  FILE* file = _wfopen(argv[1], L"wb");
  if (file == nullptr) return 1;
  const bool written =
      std::fwrite(transcript.data(), 1, transcript.size(), file) == transcript.size();
  // fclose comes first in the condition, so the file is closed even after a short write.
  return std::fclose(file) == 0 && written ? 0 : 1;
}
