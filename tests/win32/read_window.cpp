// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a running program's windows from outside its process, as Windows
// UI-automation tools read standard controls: finds each top-level window
// with the given title and walks its child controls in z-order with
// WM_GETTEXT. Prints, in UTF-8, one line per window and per control:
//   window<TAB>CLASS
//   control<TAB>CLASS<TAB>TEXT
//   read_window.exe TITLE
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  std::string bytes(text.size() * 3 + 1, '\0');
  bytes.resize(static_cast<std::size_t>(
      WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(),
                          static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// WM_GETTEXT, which other processes may send to any standard control.
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  return text;
}

struct Search {
  std::wstring title;
  std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM search) {
  auto& wanted = *reinterpret_cast<Search*>(search);
  if (IsWindowVisible(window) && TextOf(window) == wanted.title) wanted.found.push_back(window);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) return 2;
  Search search{argv[1], {}};
  EnumWindows(&Collect, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.found) {
    std::printf("window\t%s\n", Utf8(ClassOf(window)).c_str());
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
      std::printf("control\t%s\t%s\n", Utf8(ClassOf(child)).c_str(), Utf8(TextOf(child)).c_str());
  }
  return search.found.empty() ? 1 : 0;
}
