// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Win32 window with the four kinds of controls the program uses, the
// yardstick for its start-up under bench/startup_ratio.py: it shows itself,
// lets everything paint and ends, as the program does when measured.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <initializer_list>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showState) {
  const INITCOMMONCONTROLSEX commonControls = {sizeof commonControls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&commonControls);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = L"Bare";
  RegisterClassExW(&windowClass);
  HWND window = CreateWindowExW(0, L"Bare", L"Bare", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 55,
                                -2, 883, 653, nullptr, nullptr, instance, nullptr);
  const DWORD child = WS_CHILD | WS_VISIBLE;
  CreateWindowExW(0, WC_STATICW, L"Induktivität:", child, 290, 392, 81, 20, window, nullptr,
                  instance, nullptr);
  CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"208n", child | ES_AUTOHSCROLL, 450, 387, 200, 26,
                  window, nullptr, instance, nullptr);
  CreateWindowExW(0, WC_BUTTONW, L"CALC", child, 734, 416, 62, 78, window, nullptr, instance,
                  nullptr);
  HWND selector = CreateWindowExW(0, WC_COMBOBOXW, L"", child | CBS_DROPDOWN, 450, 508, 199, 160,
                                  window, nullptr, instance, nullptr);
  for (const wchar_t* entry : {L"[OFF]", L"GHz", L"Mhz", L"KHz", L"Hz"})
    SendMessageW(selector, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
  ShowWindow(window, showState);
  UpdateWindow(window);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
