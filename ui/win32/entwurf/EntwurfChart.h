// SPDX-License-Identifier: GPL-3.0-or-later
// The design's chart as a Win32 control, painted with GDI from the shared
// geometry, which it takes in device-independent pixels and scales to the
// window's DPI; a cursor that the mouse and the arrow keys move from point
// to point. The parent hears of a cursor move through WM_COMMAND with
// ChartCursorMoved.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ui/design/DesignChart.h"

inline constexpr WORD ChartCursorMoved = 1;

class EntwurfChart {
 public:
  // Creates the control as a child of `parent` with the id `id`.
  EntwurfChart(HWND parent, int id, HINSTANCE instance);
  EntwurfChart(const EntwurfChart&) = delete;
  EntwurfChart& operator=(const EntwurfChart&) = delete;

  HWND Handle() const { return window_; }
  // The size to compute the geometry for, in device-independent pixels.
  SIZE LogicalSize() const;

  // Shows `chart`, or nothing; the cursor is hidden.
  void SetChart(std::optional<tavelin::design::Chart> chart);
  const std::optional<tavelin::design::Chart>& Chart() const { return chart_; }
  void MoveCursorTo(int index);
  int CursorIndex() const { return cursor_; }
  // The cursor's text, UTF-8: "C = 47p: f = 7.341 MHz"; empty without a cursor.
  std::string CursorText() const;

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc, const RECT& client);
  double Scale() const;
  void MoveCursorNear(int x);

  HWND window_ = nullptr;
  std::optional<tavelin::design::Chart> chart_;
  int cursor_ = -1;
};
