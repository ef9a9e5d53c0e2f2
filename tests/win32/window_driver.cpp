// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/win32/window_driver.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace {

// Drives the form with messages on its own thread and records the message boxes that open
// meanwhile. A CBT hook notices a dialog being activated and starts a timer, whose callback copies
// the box into `boxes` and posts the closing key. Neither callback takes a user argument, so both
// reach the closer through this pointer, which allows one BoxCloser at a time. The input functions
// end by pumping the queue, so posted messages are handled before the caller looks at the result.
BoxCloser* activeCloser = nullptr;

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

BOOL CALLBACK RecordChild(HWND child, LPARAM seen) {
  auto& box = *reinterpret_cast<BoxSeen*>(seen);
  if (!IsWindowVisible(child)) return TRUE;
  const std::wstring kind = ClassOf(child);
  if (_wcsicmp(kind.c_str(), L"Button") == 0) {
    box.buttons.push_back(TextOf(child));
  } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
    // An icon control counts only if it really holds an icon. Any other static gives the message
    // text, and empty ones are skipped so they cannot overwrite it.
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
      box.icon = box.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
    else if (const std::wstring text = TextOf(child); !text.empty())
      box.text = text;
  }
  return TRUE;
}

}  // namespace

BoxCloser::BoxCloser()
    : hook_(SetWindowsHookExW(WH_CBT, &BoxCloser::Hook, nullptr, GetCurrentThreadId())) {
  activeCloser = this;
}

BoxCloser::~BoxCloser() {
  UnhookWindowsHookEx(hook_);
  activeCloser = nullptr;
}

LRESULT CALLBACK BoxCloser::Hook(int code, WPARAM wParam, LPARAM lParam) {
  HWND box = reinterpret_cast<HWND>(wParam);
  // The code is tested first because wParam is a window handle only for some hook codes.
  if (code == HCBT_ACTIVATE && activeCloser != nullptr && ClassOf(box) == L"#32770") {
    // Read once the box shows, from inside its own message loop.
    SetTimer(box, 1, 1, &BoxCloser::ReadAndClose);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK BoxCloser::ReadAndClose(HWND box, UINT, UINT_PTR timer, DWORD) {
  // A window timer repeats until killed, and a second run would record the same box twice.
  KillTimer(box, timer);
  BoxSeen seen{TextOf(box), {}, false, {}, GetWindow(box, GW_OWNER), false, {}};
  // Read while the box is open, since the owner is enabled again once it closes.
  seen.ownerEnabled = IsWindowEnabled(seen.owner) != FALSE;
  GetWindowRect(box, &seen.frame);
  EnumChildWindows(box, &RecordChild, reinterpret_cast<LPARAM>(&seen));
  activeCloser->boxes.push_back(seen);
  HWND focus = GetFocus();
  // Posted, not sent, so the keys pass through the box's message loop, where dialog keys are
  // handled.
  PostMessageW(focus, WM_KEYDOWN, activeCloser->closeKey, 1);
  PostMessageW(focus, WM_KEYUP, activeCloser->closeKey, 0xC0000001);
}

std::unique_ptr<TForm1> OpenWindow() {
  auto form = std::make_unique<TForm1>(GetModuleHandleW(nullptr));
  ShowWindow(form->Handle(), SW_SHOWNORMAL);
  SetForegroundWindow(form->Handle());
  SetActiveWindow(form->Handle());
  Pump();
  return form;
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::wstring TextOf(HWND control) {
  // One extra place for the terminating null. For "208n" the buffer has 5, the call returns 4, and
  // the resize drops the null.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

HWND Focused() { return GetFocus(); }

void Click(HWND control) {
  RECT client;
  GetClientRect(control, &client);
  Click(control, {client.right / 2, client.bottom / 2});
}

void Click(HWND control, POINT at) {
  const LPARAM where = MAKELPARAM(at.x, at.y);
  SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
  SendMessageW(control, WM_LBUTTONUP, 0, where);
  Pump();
}

void Press(WPARAM key, bool shift) {
  BYTE keys[256];
  GetKeyboardState(keys);
  // Sent key messages do not change the thread's key state, so Shift is set by hand here and
  // released again below.
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
  // Fetched once, because the key down may move the focus and the rest of the keystroke belongs to
  // the same control.
  HWND target = Focused();
  SendMessageW(target, WM_KEYDOWN, key, 1);
  const wchar_t character = key == VK_RETURN   ? L'\r'
                            : key == VK_ESCAPE ? 0x1B
                            : key == VK_TAB    ? L'\t'
                                               : 0;
  if (character != 0) SendMessageW(target, WM_CHAR, character, 1);
  SendMessageW(target, WM_KEYUP, key, 0xC0000001);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  Pump();
}

void TypeKeys(std::wstring_view text) {
  for (const wchar_t character : text) SendMessageW(Focused(), WM_CHAR, character, 1);
  Pump();
}

HWND EntryField(HWND selector) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(selector, &info);
  return info.hwndItem;
}

void Type(HWND field, std::wstring_view text) {
  wchar_t kind[64] = {};
  GetClassNameW(field, kind, 64);
  // A selector is no edit control itself, so its inner entry field gets the messages.
  HWND edit = _wcsicmp(kind, WC_COMBOBOXW) == 0 ? EntryField(field) : field;
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_KEYDOWN, VK_DELETE, 1);
  SendMessageW(edit, WM_KEYUP, VK_DELETE, 0xC0000001);
  // The copy supplies the terminating null a view may lack, and it lives until SendMessageW
  // returns.
  if (!text.empty())
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(std::wstring(text).c_str()));
  Pump();
}
