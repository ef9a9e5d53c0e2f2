// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/win32/Unit1.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "ui/win32/Annotation.h"
#include "ui/design/DesignView.h"
#include "ui/win32/ArtworkBitmap.h"
#include "ui/win32/MessageBoxes.h"
#include "ui/win32/Utf8.h"
#include "ui/win32/WideText.h"

using namespace tavelin::window;

namespace {

constexpr wchar_t ClassName[] = L"TForm1";
constexpr int FirstControlId = 100;
// A fixed frame: title bar, system menu and close box; no resizing, no
// minimise or maximise box.
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
// The system menu's command that opens Entwurf; the system's own commands
// are above 0xF000, and the low four bits are the system's.
constexpr UINT EntwurfCommand = 0x0E10;

int Scaled(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), 96); }

COLORREF ToColorRef(Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

bool Installed(std::u16string_view family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  const std::wstring name = Wide(family);
  name.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM result) -> int {
        *reinterpret_cast<bool*>(result) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The first family of `font` that the system has, at its size for `dpi`.
HFONT CreateFontFor(const Font& font, UINT dpi) {
  const auto family = std::find_if(font.families.begin(), font.families.end(), Installed);
  LOGFONTW wanted{};
  wanted.lfHeight = -Scaled(font.pixelSize, dpi);
  wanted.lfWeight = FW_NORMAL;
  wanted.lfCharSet = DEFAULT_CHARSET;
  wanted.lfPitchAndFamily = font.fixedPitch ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS;
  Wide(family != font.families.end() ? *family : font.families.back())
      .copy(wanted.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&wanted);
}

const wchar_t* ClassOf(Kind kind) {
  switch (kind) {
    case Kind::InputField:
    case Kind::ResultField: return WC_EDITW;
    case Kind::Button: return WC_BUTTONW;
    case Kind::Selector: return WC_COMBOBOXW;
    case Kind::Picture:
    case Kind::CaptionLabel:
    case Kind::UnitLabel: break;
  }
  return WC_STATICW;
}

DWORD StyleOf(Kind kind) {
  const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  switch (kind) {
    case Kind::Picture: return child | SS_BITMAP;
    case Kind::CaptionLabel:
    case Kind::UnitLabel: return child | SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE;
    case Kind::InputField:
    case Kind::ResultField: return child | WS_TABSTOP | ES_AUTOHSCROLL;
    case Kind::Button: return child | WS_TABSTOP | BS_PUSHBUTTON;
    case Kind::Selector: return child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
  }
  return child;
}

// Creation order is z-order from the top. Screen readers name a standard
// control after the label just before it, so each focusable control comes
// in tab order right after its caption label; the unit labels follow, and
// the picture lies at the bottom, under everything.
std::vector<std::size_t> CreationOrder() {
  std::vector<std::size_t> order;
  const auto indexOf = [](std::string_view name) {
    return static_cast<std::size_t>(&ControlNamed(name) - Controls.data());
  };
  for (const auto* control : TabOrder()) {
    if (!control->captionLabel.empty()) order.push_back(indexOf(control->captionLabel));
    order.push_back(indexOf(control->name));
  }
  for (std::size_t i = 0; i < Controls.size(); ++i)
    if (std::find(order.begin(), order.end(), i) == order.end() &&
        Controls[i].kind != Kind::Picture)
      order.push_back(i);
  order.push_back(indexOf("Image2"));
  return order;
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A selector's entry field (hwndItem) and open list (hwndList).
COMBOBOXINFO PartsOf(HWND selector) {
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  GetComboBoxInfo(selector, &parts);
  return parts;
}

// Where the window stands for `dpi`: its client area scaled, with the frame
// around it.
RECT WindowFrame(UINT dpi) {
  RECT frame = {Scaled(Geometry.left, dpi), Scaled(Geometry.top, dpi),
                Scaled(Geometry.left + Geometry.width, dpi),
                Scaled(Geometry.top + Geometry.height, dpi)};
  AdjustWindowRectExForDpi(&frame, WindowStyle, FALSE, 0, dpi);
  OffsetRect(&frame, Scaled(Geometry.left, dpi) - frame.left,
             Scaled(Geometry.top, dpi) - frame.top);
  return frame;
}

// Where a control stands for `dpi`; a selector's height includes its open
// list.
RECT PlaceOf(const Control& control, UINT dpi) {
  const Rect& place = control.geometry;
  const int height = control.kind == Kind::Selector
                         ? place.height * (1 + static_cast<int>(control.entries.size()))
                         : place.height;
  return {Scaled(place.left, dpi), Scaled(place.top, dpi), Scaled(place.left + place.width, dpi),
          Scaled(place.top, dpi) + Scaled(height, dpi)};
}

// The closed selector as high as a field: sets the height of its selection
// field, then corrects it by what the frame around it adds.
void FitSelectorHeight(HWND selector, int height) {
  SendMessageW(selector, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - 6);
  RECT shown;
  GetWindowRect(selector, &shown);
  SendMessageW(selector, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
               height - 6 + height - (shown.bottom - shown.top));
}

// Names a control for assistive tools when one first asks: the picture,
// which has no label before it, and the buttons, whose name starts with
// their caption (AccessibleNameOf).
LRESULT CALLBACK AnnotateWhenAsked(HWND handle, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR data) {
  if (message == WM_GETOBJECT) {
    RemoveWindowSubclass(handle, &AnnotateWhenAsked, 0);
    const Control& control = *reinterpret_cast<const Control*>(data);
    Annotate(handle, AccessibleNameOf(control), control.accessibleDescription);
  }
  return DefSubclassProc(handle, message, wParam, lParam);
}

void RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(instance, ClassName, &windowClass)) return;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;  // replaced per window at creation
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(TAVELIN_PROGRAM_ICON));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(ToColorRef(WindowColours.background));
  windowClass.lpszClassName = ClassName;
  RegisterClassExW(&windowClass);
}

}  // namespace

TForm1::TForm1(HINSTANCE instance) {
  RegisterWindowClass(instance);
  // Created at the size for the DPI of the monitor it opens on, so that
  // nothing needs placing twice.
  const UINT dpi = GetDpiForSystem();
  const RECT frame = WindowFrame(dpi);
  window_ = CreateWindowExW(0, ClassName, Wide(Caption).c_str(), WindowStyle, frame.left, frame.top,
                            frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                            instance, nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure));
  CreateFonts(dpi);
  CreateControls(instance, dpi);
  ShowArtwork(dpi);
  if (const UINT actual = GetDpiForWindow(window_); actual != dpi) {
    const RECT moved = WindowFrame(actual);
    SetWindowPos(window_, nullptr, moved.left, moved.top, moved.right - moved.left,
                 moved.bottom - moved.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Layout(actual);
  }
  // Commands of a fixed dialog window belong in its system menu (Alt+Space).
  HMENU systemMenu = GetSystemMenu(window_, FALSE);
  AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(systemMenu, MF_STRING, EntwurfCommand, L"&Entwurf\u2026\tStrg+E");
  FormCreate();
}

TForm1::~TForm1() {
  if (IsWindow(window_)) DestroyWindow(window_);
  DeleteObject(windowFont_);
  DeleteObject(captionFont_);
  DeleteObject(artwork_);
  for (const auto& [colours, brush] : brushes_) DeleteObject(brush);
}

void TForm1::CreateControls(HINSTANCE instance, UINT dpi) {
  for (const std::size_t index : CreationOrder()) {
    const auto& control = Controls[index];
    const RECT place = PlaceOf(control, dpi);
    HWND handle = CreateWindowExW(
        control.kind == Kind::InputField || control.kind == Kind::ResultField ? WS_EX_CLIENTEDGE
                                                                              : 0,
        ClassOf(control.kind), Wide(control.caption).c_str(), StyleOf(control.kind), place.left,
        place.top, place.right - place.left, place.bottom - place.top, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + index)), instance, nullptr);
    controls_[index] = handle;
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control.kind)), FALSE);
    switch (control.kind) {
      case Kind::InputField:
      case Kind::ResultField:
        SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);  // no length limit
        SetWindowSubclass(handle, &KeyboardProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
        break;
      case Kind::Button:
        SetWindowSubclass(handle, &KeyboardProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
        SetWindowSubclass(handle, &AnnotateWhenAsked, 0, reinterpret_cast<DWORD_PTR>(&control));
        break;
      case Kind::Selector:
        for (const std::string_view entry : control.entries)
          SendMessageW(handle, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(std::wstring(entry.begin(), entry.end()).c_str()));
        SendMessageW(handle, CB_LIMITTEXT, 0, 0);
        FitSelectorHeight(handle, Scaled(control.geometry.height, dpi));
        SetWindowSubclass(PartsOf(handle).hwndItem, &KeyboardProcedure, 0,
                          reinterpret_cast<DWORD_PTR>(this));
        break;
      case Kind::Picture:
        // Last in z-order, under everything, with no label before it to
        // name it: it is annotated when an assistive tool first asks.
        SetWindowSubclass(handle, &AnnotateWhenAsked, 0, reinterpret_cast<DWORD_PTR>(&control));
        break;
      case Kind::CaptionLabel:
      case Kind::UnitLabel: break;
    }
  }
}

void TForm1::CreateFonts(UINT dpi) {
  windowFont_ = CreateFontFor(WindowFont, dpi);
  captionFont_ = CreateFontFor(CaptionFont, dpi);
}

HFONT TForm1::FontOf(Kind kind) const {
  return kind == Kind::CaptionLabel ? captionFont_ : windowFont_;
}

void TForm1::ShowArtwork(UINT dpi) {
  const HBITMAP oldArtwork = artwork_;
  artwork_ =
      ArtworkBitmap(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)), dpi);
  const HBITMAP replaced = reinterpret_cast<HBITMAP>(SendMessageW(
      Child("Image2"), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(artwork_)));
  if (replaced != nullptr && replaced != oldArtwork) DeleteObject(replaced);  // a copy it made
  DeleteObject(oldArtwork);
}

// On a move to a monitor of another DPI: every control to its new place,
// in new fonts, and the artwork for the new DPI.
void TForm1::Layout(UINT dpi) {
  const HFONT oldWindowFont = windowFont_;
  const HFONT oldCaptionFont = captionFont_;
  CreateFonts(dpi);
  for (std::size_t i = 0; i < Controls.size(); ++i) {
    const RECT place = PlaceOf(Controls[i], dpi);
    SetWindowPos(controls_[i], nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(Controls[i].kind)),
                 TRUE);
    if (Controls[i].kind == Kind::Selector)
      FitSelectorHeight(controls_[i], Scaled(Controls[i].geometry.height, dpi));
  }
  ShowArtwork(dpi);
  DeleteObject(oldWindowFont);
  DeleteObject(oldCaptionFont);
}

HWND TForm1::Child(std::string_view name) const {
  return controls_[static_cast<std::size_t>(&ControlNamed(name) - Controls.data())];
}

const tavelin::window::Control* TForm1::Described(HWND control) const {
  const auto found = std::find(controls_.begin(), controls_.end(), control);
  if (found != controls_.end())
    return &Controls[static_cast<std::size_t>(found - controls_.begin())];
  // A selector's entry field stands for its selector.
  HWND parent = GetParent(control);
  if (parent != window_ && parent != nullptr) return Described(parent);
  return nullptr;
}

LRESULT CALLBACK TForm1::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam)); return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return reinterpret_cast<LRESULT>(
          Colour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_CTLCOLORLISTBOX:  // a selector's open list
      SetTextColor(reinterpret_cast<HDC>(wParam), ToColorRef(FieldColours.text));
      SetBkColor(reinterpret_cast<HDC>(wParam), ToColorRef(FieldColours.background));
      return reinterpret_cast<LRESULT>(Brush(FieldColours));
    case WM_ACTIVATE:
      // Like a dialog, the window gives the focus back to the control that
      // had it when it was last active.
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (HWND focus = GetFocus(); focus != nullptr && IsChild(window_, focus)) focus_ = focus;
      } else if (focus_ != nullptr) {
        SetFocus(focus_);
        return 0;
      }
      break;
    case WM_DPICHANGED: {
      Layout(HIWORD(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == EntwurfCommand) {
        RequestEntwurf();
        return 0;
      }
      break;
    case WM_DESTROY:
      if (quitWhenClosed_) PostQuitMessage(0);
      break;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

HBRUSH TForm1::Brush(const Colours& colours) {
  HBRUSH& brush = brushes_[&colours];
  if (brush == nullptr) brush = CreateSolidBrush(ToColorRef(colours.background));
  return brush;
}

HBRUSH TForm1::Colour(HDC dc, HWND control) {
  const tavelin::window::Control* described = Described(control);
  const Colours& colours = described != nullptr ? ColoursOf(described->kind) : WindowColours;
  SetTextColor(dc, ToColorRef(colours.text));
  SetBkColor(dc, ToColorRef(colours.background));
  return Brush(colours);
}

void TForm1::Command(HWND control, int notification) {
  const tavelin::window::Control* described = Described(control);
  if (described == nullptr) return;
  if (described->kind == Kind::Button && notification == BN_CLICKED) {
    if (described->name == "Button1")
      Button1Click();
    else
      Button2Click();
  } else if (described->kind == Kind::Selector && notification == CBN_SELCHANGE) {
    if (described->name == "ComboBox1")
      ComboBox1Change();
    else
      ComboBox2Change();
  } else if (described->kind == Kind::Selector && notification == CBN_EDITCHANGE &&
             !settingSelectorText_) {
    SelectorTextEdited(described->name);
  }
}

LRESULT CALLBACK TForm1::KeyboardProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR form) {
  return reinterpret_cast<TForm1*>(form)->HandleKey(control, message, wParam, lParam);
}

// Tab and Shift+Tab move through the tab order; Enter presses a focused
// button and nothing else; Escape does nothing, except in an open list.
LRESULT TForm1::HandleKey(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  const tavelin::window::Control* described = Described(control);
  HWND owner = Child(described->name);
  const bool listOpen =
      described->kind == Kind::Selector && SendMessageW(owner, CB_GETDROPPEDSTATE, 0, 0) != 0;
  if (message == WM_KEYDOWN) {
    switch (wParam) {
      case VK_TAB: MoveFocus(owner, GetKeyState(VK_SHIFT) < 0); return 0;
      case VK_RETURN:
        if (listOpen) break;
        if (described->kind == Kind::Button) Command(owner, BN_CLICKED);
        return 0;
      case VK_ESCAPE:
        if (listOpen) break;
        return 0;
      case 'E':
        if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) break;
        RequestEntwurf();
        return 0;
    }
  } else if (message == WM_CHAR &&
             (wParam == L'\t' || wParam == L'\r' || wParam == L'\n' || wParam == 0x1B)) {
    return 0;  // no beep, no character
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, &KeyboardProcedure, 0);
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

// Entering a field or a selector with Tab selects its whole text.
void TForm1::MoveFocus(HWND from, bool backwards) {
  const auto order = TabOrder();
  const auto at = std::find_if(order.begin(), order.end(), [&](const tavelin::window::Control* c) {
    return Child(c->name) == from;
  });
  const std::size_t count = order.size();
  const std::size_t here = static_cast<std::size_t>(at - order.begin());
  const tavelin::window::Control& next = *order[(here + (backwards ? count - 1 : 1)) % count];
  HWND target = Child(next.name);
  SetFocus(target);
  if (next.kind == Kind::InputField || next.kind == Kind::ResultField)
    SendMessageW(target, EM_SETSEL, 0, -1);
  else if (next.kind == Kind::Selector)
    SendMessageW(target, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

void TForm1::RequestEntwurf() {
  if (!onEntwurf) return;
  const auto text = [this](std::string_view control) { return Utf8FromWide(Wide(Text(control))); };
  onEntwurf(tavelin::design::CalculatorLink(text("Edit1"), text("Edit2"), text("Edit4"),
                                            text("Edit5"), text("Edit6")));
}

std::u16string TForm1::Text(std::string_view control) const {
  return FromWide(WindowText(Child(control)));
}

void TForm1::SetText(std::string_view control, std::u16string_view text) {
  settingSelectorText_ = true;
  SetWindowTextW(Child(control), Wide(text).c_str());
  settingSelectorText_ = false;
}

int TForm1::SelectedIndex(std::string_view selector) const {
  return static_cast<int>(SendMessageW(Child(selector), CB_GETCURSEL, 0, 0));
}

void TForm1::Select(std::string_view selector, int index, bool keepText) {
  HWND handle = Child(selector);
  // Selecting in the list itself leaves the entry field as it is.
  if (keepText)
    SendMessageW(PartsOf(handle).hwndList, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  else
    SendMessageW(handle, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TForm1::FocusWithTextSelected(std::string_view field) {
  focus_ = Child(field);
  SendMessageW(focus_, EM_SETSEL, 0, -1);
  if (IsWindowVisible(window_)) SetFocus(focus_);
}

void TForm1::ShowSimpleMessage(std::u16string_view message) {
  ShowMessageBox(window_, message, MessageBoxKind::Simple);
}

void TForm1::ShowErrorBox(std::u16string_view message) {
  ShowMessageBox(window_, message, MessageBoxKind::Error);
}
