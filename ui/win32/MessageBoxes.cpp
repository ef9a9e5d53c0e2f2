// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/win32/MessageBoxes.h"

#include "ui/WindowHandlers.h"
#include "ui/win32/WideText.h"

namespace {

HHOOK centring = nullptr;

// Windows places a message box over its owner; this box goes to the middle
// of the screen (the work area of the owner's monitor) as it first
// activates.
LRESULT CALLBACK CentreOnScreen(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && centring != nullptr) {
    HWND box = reinterpret_cast<HWND>(wParam);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(GetWindow(box, GW_OWNER), MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    RECT frame;
    GetWindowRect(box, &frame);
    const RECT& area = monitor.rcWork;
    SetWindowPos(box, nullptr,
                 area.left + (area.right - area.left - (frame.right - frame.left)) / 2,
                 area.top + (area.bottom - area.top - (frame.bottom - frame.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UnhookWindowsHookEx(centring);
    centring = nullptr;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::wstring ApplicationTitle() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L"\\/");
  const std::wstring fileName = slash == std::wstring::npos ? path : path.substr(slash + 1);
  return Wide(tavelin::window::ApplicationTitleFromFileName(FromWide(fileName)));
}

void ShowMessageBox(HWND owner, std::u16string_view message, MessageBoxKind kind) {
  // The owner is disabled while the box is open, which takes the focus from
  // its control; the control gets it back when the box is closed.
  HWND focus = GetFocus();
  centring = SetWindowsHookExW(WH_CBT, &CentreOnScreen, nullptr, GetCurrentThreadId());
  MessageBoxW(owner, Wide(message).c_str(), ApplicationTitle().c_str(),
              MB_OK | (kind == MessageBoxKind::Error ? MB_ICONERROR : 0));
  if (centring != nullptr) UnhookWindowsHookEx(centring);
  centring = nullptr;
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}
