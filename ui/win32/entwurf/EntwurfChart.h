// SPDX-License-Identifier: GPL-3.0-or-later
// The design's chart as a Win32 control: its shapes, in device-independent
// pixels, stroked with GDI at the window's DPI, with the cursor where the
// presenter puts it; the arrow keys, Home, End and the pointer are told to
// its owner.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/design/ChartDrawing.h"
#include "ui/design/DesignChart.h"
#include "ui/design/EntwurfPresenter.h"

class EntwurfChart {
 public:
  // Creates the control as a child of `parent` with the id `id`.
  EntwurfChart(HWND parent, int id, HINSTANCE instance);
  EntwurfChart(const EntwurfChart&) = delete;
  EntwurfChart& operator=(const EntwurfChart&) = delete;

  HWND Handle() const { return window_; }
  // The size to compute the geometry for, in device-independent pixels.
  SIZE LogicalSize() const;

  // Shows the chart's shapes (ChartDrawing.h), none for no chart.
  void SetShapes(std::vector<tavelin::design::ChartShape> shapes);
  // Who hears of a key that moves the cursor, and of the pointer's x in
  // device-independent pixels.
  void OnKey(std::function<void(tavelin::design::CursorMove)> handler) { onKey_ = std::move(handler); }
  void OnPointer(std::function<void(double)> handler) { onPointer_ = std::move(handler); }

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc, const RECT& client);
  double Scale() const;

  HWND window_ = nullptr;
  std::vector<tavelin::design::ChartShape> shapes_;
  std::function<void(tavelin::design::CursorMove)> onKey_;
  std::function<void(double)> onPointer_;
};
