// SPDX-License-Identifier: GPL-3.0-or-later
// windows.h first: commctrl.h builds on its types.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cstdlib>

#include "app/win32/CommandLine.h"
#include "ui/win32/Unit1.h"

namespace {

// For start-up measurements: lets the window and its controls paint, then
// returns once no message is left.
void DrainMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showState) {
  // --help, --version and unknown options are answered before any window
  // is made.
  if (const std::optional<int> status = AnswerCommandLine(__argc, __wargv)) return *status;

  const INITCOMMONCONTROLSEX commonControls = {sizeof commonControls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&commonControls);
  TForm1 form(instance);
  form.QuitWhenClosed();
  ShowWindow(form.Handle(), showState);
  if (GetEnvironmentVariableW(L"TAVELIN_QUIT_WHEN_IDLE", nullptr, 0) != 0) {
    UpdateWindow(form.Handle());
    DrainMessages();
    return 0;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
