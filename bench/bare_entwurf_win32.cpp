// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Win32 window with the controls of the Entwurf window for a tank's
// C with E12, in the same number and kinds, filled with its texts but
// nothing computed and no chart painted: the yardstick for opening
// Entwurf under bench/startup_ratio.py. It shows itself, lets everything
// paint and ends, as the program does when measured.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <initializer_list>

namespace {

HWND parent;
HINSTANCE module;
int top = 8;

HWND Make(const wchar_t* kind, const wchar_t* text, DWORD style, int left, int width, int height,
          DWORD extended = 0) {
  HWND control = CreateWindowExW(extended, kind, text, WS_CHILD | WS_VISIBLE | style, left, top,
                                 width, height, parent, nullptr, module, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return control;
}

void Row(const wchar_t* caption, const wchar_t* text, int left) {
  Make(WC_STATICW, caption, SS_LEFT, left, 150, 20);
  Make(WC_EDITW, text, ES_AUTOHSCROLL | WS_TABSTOP, left + 160, 300, 22, WS_EX_CLIENTEDGE);
  top += 26;
}

HWND List(int columns, int rows) {
  HWND list = Make(WC_LISTVIEWW, L"", LVS_REPORT | WS_TABSTOP, 330, 600, 120, WS_EX_CLIENTEDGE);
  for (int column = 0; column < columns; ++column) {
    LVCOLUMNW header{};
    header.mask = LVCF_TEXT | LVCF_WIDTH;
    header.cx = 100;
    header.pszText = const_cast<wchar_t*>(L"ergibt");
    SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&header));
  }
  for (int row = 0; row < rows; ++row) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<wchar_t*>(L"7.341 MHz");
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    for (int column = 1; column < columns; ++column) {
      item.iSubItem = column;
      SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    }
  }
  top += 124;
  return list;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showState) {
  const INITCOMMONCONTROLSEX commonControls = {sizeof commonControls,
                                               ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&commonControls);
  module = instance;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"Bare";
  RegisterClassExW(&windowClass);
  parent = CreateWindowExW(0, L"Bare", L"Bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           1040, 760, nullptr, nullptr, instance, nullptr);
  // The form: three group boxes with eleven radio buttons, eight known
  // rows of four controls (two shown), two selectors with captions.
  for (const wchar_t* box : {L"Gesucht", L"Bekannt", L"Spulenmodell"})
    Make(WC_BUTTONW, box, BS_GROUPBOX, 8, 310, 40);
  for (int i = 0; i < 11; ++i) {
    Make(WC_BUTTONW, L"Kapazit\u00e4t C", BS_AUTORADIOBUTTON, 18, 280, 22);
    top += 26;
  }
  for (int i = 0; i < 8; ++i) {
    Row(L"Frequenz f", L"7,1M", 8);
    Make(WC_STATICW, L"Hz", SS_LEFT, 270, 40, 20);
    Make(WC_STATICW, L"", SS_LEFT, 8, 300, 20);
  }
  for (int i = 0; i < 2; ++i) {
    Make(WC_STATICW, L"Normreihe", SS_LEFT, 8, 150, 20);
    HWND selector = Make(WC_COMBOBOXW, L"", CBS_DROPDOWNLIST | WS_VSCROLL, 170, 140, 200);
    for (const wchar_t* entry : {L"keine", L"E3", L"E6", L"E12", L"E24", L"E48", L"E96", L"E192"})
      SendMessageW(selector, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    SendMessageW(selector, CB_SETCURSEL, 3, 0);
    top += 26;
  }
  // The result: its status, twelve value rows with three copy buttons,
  // three lists with their captions, the chart's place, the notes and two
  // buttons.
  top = 8;
  Make(WC_STATICW, L"", SS_LEFT, 330, 600, 30);
  for (int i = 0; i < 12; ++i) {
    Row(L"Gerundet", L"50.249 pF", 330);
    if (i < 3) Make(WC_BUTTONW, L"Kopieren", BS_PUSHBUTTON | WS_TABSTOP, 840, 90, 22);
  }
  for (const int rows : {2, 37, 0}) {
    Make(WC_STATICW, L"Normwerte", SS_LEFT, 330, 600, 18);
    List(rows == 2 ? 5 : 2, rows);
  }
  Make(WC_STATICW, L"Diagramm", SS_LEFT | WS_TABSTOP, 330, 600, 220);
  for (int i = 0; i < 2; ++i) Make(WC_STATICW, L"", SS_LEFT, 330, 600, 18);
  Make(WC_BUTTONW, L"Link kopieren", BS_PUSHBUTTON | WS_TABSTOP, 330, 120, 24);
  Make(WC_BUTTONW, L"CSV speichern\u2026", BS_PUSHBUTTON | WS_TABSTOP, 460, 140, 24);
  ShowWindow(parent, showState);
  UpdateWindow(parent);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
