// SPDX-License-Identifier: GPL-3.0-or-later
// What the Win32 window tests do as a user: open the window, click, type
// and press keys with the messages real input sends to the control that has
// the focus, and read and close the message boxes an action opens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/win32/Unit1.h"

struct BoxSeen {
  std::wstring title;
  std::wstring text;
  bool icon;
  std::vector<std::wstring> buttons;
  HWND owner;
  bool ownerEnabled;
  RECT frame;
};

// While it lives, every message box this thread opens is recorded and
// closed with `closeKey` (Enter or Escape), as a user would.
class BoxCloser {
 public:
  BoxCloser();
  ~BoxCloser();
  BoxCloser(const BoxCloser&) = delete;
  BoxCloser& operator=(const BoxCloser&) = delete;

  std::vector<BoxSeen> boxes;
  WPARAM closeKey = VK_RETURN;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
  static void CALLBACK ReadAndClose(HWND box, UINT, UINT_PTR timer, DWORD);
  HHOOK hook_;
};

// Creates the window, shows it and lets it take the focus.
std::unique_ptr<TForm1> OpenWindow();

// Dispatches every message waiting in the queue.
void Pump();

std::wstring TextOf(HWND control);

// The control or selector entry field that has the focus.
HWND Focused();

// A left click at `at` in client coordinates of `control`, or its middle.
void Click(HWND control);
void Click(HWND control, POINT at);

// A key pressed and released on the focused control, with Shift held if
// asked.
void Press(WPARAM key, bool shift = false);

// Types `text` character by character into the focused control.
void TypeKeys(std::wstring_view text);

// Replaces the text of a field or a selector's entry field as a user does:
// focus, select all, delete, then the text arrives at once, as from an input
// method, so that even 100,000 characters take no time.
void Type(HWND field, std::wstring_view text);

// The entry field of a selector.
HWND EntryField(HWND selector);
