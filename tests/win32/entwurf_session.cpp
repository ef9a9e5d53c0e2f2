// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the seeded Entwurf session on the Win32 window and writes what the
// form showed after each step:
//   entwurf_session.exe FILE
// The Qt window and the page run the same steps; the transcripts must be
// equal.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include "tests/session/entwurf_session.h"

#include <cstdio>
#include <memory>

#include "tests/win32/window_driver.h"
#include "ui/win32/Utf8.h"
#include "ui/win32/entwurf/Entwurf.h"

using tavelin::session::EntwurfStep;

namespace {

class Win32Entwurf final : public tavelin::session::EntwurfReader {
 public:
  Win32Entwurf() : window_(std::make_unique<TEntwurf>(GetModuleHandleW(nullptr), "")) {
    ShowWindow(window_->Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(window_->Handle());
    Pump();
  }

  void Perform(const EntwurfStep& step) {
    HWND control = window_->Child(step.control);
    switch (step.kind) {
      case EntwurfStep::Kind::Choose: Click(control); break;
      case EntwurfStep::Kind::Type: Type(control, WideFromUtf8(step.text)); break;
      case EntwurfStep::Kind::Pick:
        // What the open list does when the user picks an entry.
        SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(step.index), 0);
        SendMessageW(window_->Handle(), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(control), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(control));
        Pump();
        break;
      case EntwurfStep::Kind::MoveCursor: {
        if (!IsWindowVisible(control)) break;
        static const std::pair<const char*, WPARAM> keys[] = {
            {"ArrowRight", VK_RIGHT}, {"ArrowLeft", VK_LEFT}, {"ArrowUp", VK_UP},
            {"ArrowDown", VK_DOWN},   {"Home", VK_HOME},      {"End", VK_END}};
        SetFocus(control);
        for (const auto& [name, key] : keys)
          if (step.text == name) Press(key);
        break;
      }
    }
  }

  bool Shown(const std::string& control) override {
    HWND found = window_->Child(control);
    return found != nullptr && IsWindowVisible(found);
  }

  std::string Text(const std::string& control) override {
    return Utf8FromWide(TextOf(window_->Child(control)));
  }

  int Selected(const std::string& selector) override {
    return static_cast<int>(SendMessageW(window_->Child(selector), CB_GETCURSEL, 0, 0));
  }

  bool Checked(const std::string& radio) override {
    return SendMessageW(window_->Child(radio), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  std::vector<std::vector<std::string>> Rows(const std::string& table) override {
    HWND list = window_->Child(table);
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
      for (int column = 0; column < columns; ++column) {
        wchar_t text[512] = {};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 512;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        rows[static_cast<std::size_t>(row)].push_back(Utf8FromWide(text));
      }
    return rows;
  }

 private:
  std::unique_ptr<TEntwurf> window_;
};

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) return 2;
  const INITCOMMONCONTROLSEX commonControls = {sizeof commonControls,
                                               ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&commonControls);
  Win32Entwurf form;
  const std::string transcript = tavelin::session::RunEntwurfSession(
      [&form](const EntwurfStep& step) { form.Perform(step); }, form);
  FILE* file = _wfopen(argv[1], L"wb");
  if (file == nullptr) return 1;
  const bool written =
      std::fwrite(transcript.data(), 1, transcript.size(), file) == transcript.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
