// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in Win32: standard controls built from the window's
// description in a fixed-frame window; its handlers are the shared ones.
// Geometry, fonts and artwork follow the window's DPI.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/WindowDescription.h"
#include "ui/WindowHandlers.h"
#include "ui/win32/Resources.h"

class TForm1 : public tavelin::window::WindowHandlers {
 public:
  // Creates the window, hidden, with its controls, and runs FormCreate.
  explicit TForm1(HINSTANCE instance);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return window_; }
  // The control called `name` ("Edit1", "ComboBox2", ...).
  HWND Child(std::string_view name) const;
  // The program ends its message loop when this window is closed.
  void QuitWhenClosed() { quitWhenClosed_ = true; }
  // Called by the system menu's "Entwurf…" and by Ctrl+E with the link
  // that opens Entwurf with the window's texts.
  std::function<void(const std::string& link)> onEntwurf;

 protected:
  std::u16string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::u16string_view text) override;
  int SelectedIndex(std::string_view selector) const override;
  void Select(std::string_view selector, int index, bool keepText) override;
  void FocusWithTextSelected(std::string_view field) override;
  void ShowSimpleMessage(std::u16string_view message) override;
  void ShowErrorBox(std::u16string_view message) override;

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK KeyboardProcedure(HWND control, UINT message, WPARAM wParam,
                                            LPARAM lParam, UINT_PTR, DWORD_PTR form);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleKey(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  void CreateFonts(UINT dpi);
  void CreateControls(HINSTANCE instance, UINT dpi);
  void ShowArtwork(UINT dpi);
  void Layout(UINT dpi);
  HFONT FontOf(tavelin::window::Kind kind) const;
  void Command(HWND control, int notification);
  HBRUSH Colour(HDC dc, HWND control);
  HBRUSH Brush(const tavelin::window::Colours& colours);
  const tavelin::window::Control* Described(HWND control) const;
  void MoveFocus(HWND from, bool backwards);
  void RequestEntwurf();

  HWND window_ = nullptr;
  std::array<HWND, tavelin::window::Controls.size()> controls_{};
  HFONT windowFont_ = nullptr;
  HFONT captionFont_ = nullptr;
  HBITMAP artwork_ = nullptr;
  std::map<const tavelin::window::Colours*, HBRUSH> brushes_;
  HWND focus_ = nullptr;  // where the focus goes when the window is activated
  bool quitWhenClosed_ = false;
  bool settingSelectorText_ = false;
};
