// SPDX-License-Identifier: GPL-3.0-or-later
// windows.h first: commctrl.h builds on its types.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cstdlib>
#include <memory>

#include "app/win32/CommandLine.h"
#include "ui/win32/Unit1.h"
#include "ui/win32/entwurf/Entwurf.h"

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
  const CommandLine commandLine = AnswerCommandLine(__argc, __wargv);
  if (commandLine.status) return *commandLine.status;

  const INITCOMMONCONTROLSEX commonControls = {sizeof commonControls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&commonControls);
  const bool quitWhenIdle = GetEnvironmentVariableW(L"TAVELIN_QUIT_WHEN_IDLE", nullptr, 0) != 0;
  std::unique_ptr<TForm1> form;
  HWND shown = nullptr;
  if (commandLine.entwurf) {
    TEntwurf* entwurf = TEntwurf::Open(instance, commandLine.link, showState);
    entwurf->QuitWhenClosed();
    shown = entwurf->Handle();
  } else {
    form = std::make_unique<TForm1>(instance);
    form->QuitWhenClosed();
    // Each request opens an Entwurf window of its own, which the program's
    // end closes at the latest.
    form->onEntwurf = [instance](const std::string& link) { TEntwurf::Open(instance, link); };
    ShowWindow(form->Handle(), showState);
    shown = form->Handle();
  }
  if (quitWhenIdle) {
    UpdateWindow(shown);
    DrainMessages();
    return 0;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TEntwurf::TakeKeyboardMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
