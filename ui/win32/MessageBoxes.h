// SPDX-License-Identifier: GPL-3.0-or-later
// The application title and the modal boxes the Win32 window shows.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The running executable's file name without directory and last extension:
// "C:\Programme\Tavelin\Tavelin.exe" -> "Tavelin".
std::wstring ApplicationTitle();

enum class MessageBoxKind { Simple, Error };

// A box modal to `owner`, centred on the screen, with the application
// title, `message` and one "OK" button that Enter and Escape both press; the
// error box has the error icon, the simple one none. Returns once it is
// closed.
void ShowMessageBox(HWND owner, std::u16string_view message, MessageBoxKind kind);
