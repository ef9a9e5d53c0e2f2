// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/win32/entwurf/EntwurfChart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ui/design/DesignView.h"

using tavelin::design::ChartPoint;

namespace {

constexpr wchar_t ClassName[] = L"TavelinEntwurfChart";

std::wstring WideOf(const std::string& utf8) {
  if (utf8.empty()) return {};
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(
                        CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                      static_cast<int>(wide.size()));
  return wide;
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

void Line(HDC dc, double x1, double y1, double x2, double y2) {
  MoveToEx(dc, Round(x1), Round(y1), nullptr);
  LineTo(dc, Round(x2), Round(y2));
}

void Circle(HDC dc, const ChartPoint& point, int radius) {
  Ellipse(dc, Round(point.x) - radius, Round(point.y) - radius, Round(point.x) + radius + 1,
          Round(point.y) + radius + 1);
}

// Text placed by its left, centre or right end on a baseline.
void Text(HDC dc, double x, double y, const std::string& utf8, UINT align) {
  const std::wstring text = WideOf(utf8);
  SetTextAlign(dc, align | TA_BASELINE);
  TextOutW(dc, Round(x), Round(y), text.c_str(), static_cast<int>(text.size()));
}

}  // namespace

EntwurfChart::EntwurfChart(HWND parent, int id, HINSTANCE instance) {
  WNDCLASSEXW chartClass{};
  if (!GetClassInfoExW(instance, ClassName, &chartClass)) {
    chartClass.cbSize = sizeof chartClass;
    chartClass.style = CS_HREDRAW | CS_VREDRAW;
    chartClass.lpfnWndProc = &WindowProcedure;
    chartClass.hInstance = instance;
    chartClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    chartClass.lpszClassName = ClassName;
    RegisterClassExW(&chartClass);
  }
  window_ = CreateWindowExW(0, ClassName, L"Diagramm", WS_CHILD | WS_TABSTOP, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
}

double EntwurfChart::Scale() const { return GetDpiForWindow(window_) / 96.0; }

SIZE EntwurfChart::LogicalSize() const {
  RECT client;
  GetClientRect(window_, &client);
  return {static_cast<LONG>(client.right / Scale()), static_cast<LONG>(client.bottom / Scale())};
}

void EntwurfChart::SetChart(std::optional<tavelin::design::Chart> chart,
                            std::optional<std::size_t> cursor) {
  chart_ = std::move(chart);
  cursor_ = cursor;
  InvalidateRect(window_, nullptr, FALSE);
}

LRESULT CALLBACK EntwurfChart::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* chart = static_cast<EntwurfChart*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    chart->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(chart));
  }
  auto* chart = reinterpret_cast<EntwurfChart*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (chart == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return chart->HandleMessage(message, wParam, lParam);
}

LRESULT EntwurfChart::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(window_, nullptr, FALSE); return 0;
    case WM_LBUTTONDOWN:
      SetFocus(window_);
      if (onPointer_) onPointer_(static_cast<short>(LOWORD(lParam)) / Scale());
      return 0;
    case WM_MOUSEMOVE:
      if (onPointer_) onPointer_(static_cast<short>(LOWORD(lParam)) / Scale());
      return 0;
    case WM_KEYDOWN: {
      using tavelin::design::CursorMove;
      std::optional<CursorMove> move;
      switch (wParam) {
        case VK_RIGHT:
        case VK_UP: move = CursorMove::Next; break;
        case VK_LEFT:
        case VK_DOWN: move = CursorMove::Previous; break;
        case VK_HOME: move = CursorMove::First; break;
        case VK_END: move = CursorMove::Last; break;
      }
      if (!move) break;
      if (onKey_) onKey_(*move);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      RECT client;
      GetClientRect(window_, &client);
      // Painted off screen first, so that a keystroke does not flicker.
      HDC buffer = CreateCompatibleDC(dc);
      HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
      HGDIOBJ old = SelectObject(buffer, bitmap);
      Paint(buffer, client);
      BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
      SelectObject(buffer, old);
      DeleteObject(bitmap);
      DeleteDC(buffer);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_NCDESTROY: SetWindowLongPtrW(window_, GWLP_USERDATA, 0); break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// In the system's colours, which high-contrast themes set; the geometry's
// pixels scaled to the DPI by the world transform, text included.
void EntwurfChart::Paint(HDC dc, const RECT& client) {
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  if (!chart_) return;
  const tavelin::design::Chart& chart = *chart_;
  SetGraphicsMode(dc, GM_ADVANCED);
  const float scale = static_cast<float>(Scale());
  const XFORM scaled = {scale, 0, 0, scale, 0, 0};
  SetWorldTransform(dc, &scaled);
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  const COLORREF accent = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF grid = GetSysColor(COLOR_GRAYTEXT);
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(GetParent(window_), WM_GETFONT, 0, 0));
  LOGFONTW logical{};
  GetObjectW(font, sizeof logical, &logical);
  logical.lfHeight = -12;  // the geometry's size, scaled with it
  HFONT chartFont = CreateFontIndirectW(&logical);
  HGDIOBJ oldFont = SelectObject(dc, chartFont);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);

  HPEN gridPen = CreatePen(PS_DOT, 1, grid);
  HGDIOBJ oldPen = SelectObject(dc, gridPen);
  for (const auto& tick : chart.horizontal.ticks) Line(dc, tick.at, chart.top, tick.at, chart.bottom);
  for (const auto& tick : chart.vertical.ticks) Line(dc, chart.left, tick.at, chart.right, tick.at);
  HPEN framePen = CreatePen(PS_SOLID, 1, text);
  SelectObject(dc, framePen);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, Round(chart.left), Round(chart.top), Round(chart.right) + 1, Round(chart.bottom) + 1);
  for (const auto& tick : chart.horizontal.ticks)
    Text(dc, tick.at, chart.bottom + 16, tick.label, TA_CENTER);
  for (const auto& tick : chart.vertical.ticks) Text(dc, chart.left - 6, tick.at + 4, tick.label, TA_RIGHT);
  Text(dc, (chart.left + chart.right) / 2, chart.height - 6, chart.horizontal.name, TA_CENTER);
  Text(dc, 4, chart.top - 12, chart.vertical.name, TA_LEFT);

  HPEN curvePens[] = {CreatePen(PS_SOLID, 2, accent), CreatePen(PS_DASH, 1, text)};
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    std::vector<POINT> line;
    for (const ChartPoint& point : chart.curves[i].points) line.push_back({Round(point.x), Round(point.y)});
    SelectObject(dc, curvePens[std::min<std::size_t>(i, 1)]);
    Polyline(dc, line.data(), static_cast<int>(line.size()));
  }
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    if (chart.curves[i].name.empty()) continue;
    const std::string legend = (i == 0 ? "\u2014 " : "- - ") + chart.curves[i].name;
    const double y = chart.top + 18 + 16 * static_cast<double>(i);
    const std::wstring wide = WideOf(legend);
    SIZE extent;
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    const RECT behind = {Round(chart.right - 11 - extent.cx), Round(y - 12),
                         Round(chart.right - 5), Round(y + 4)};
    FillRect(dc, &behind, GetSysColorBrush(COLOR_WINDOW));
    Text(dc, chart.right - 8, y, legend, TA_RIGHT);
  }
  HPEN accentPen = CreatePen(PS_SOLID, 1, accent);
  SelectObject(dc, accentPen);
  SelectObject(dc, GetSysColorBrush(COLOR_WINDOW));
  for (const ChartPoint& point : chart.standard) Circle(dc, point, 4);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  if (chart.solution) {
    HPEN solutionPen = CreatePen(PS_SOLID, 2, text);
    SelectObject(dc, solutionPen);
    Circle(dc, *chart.solution, 7);
    SelectObject(dc, accentPen);
    DeleteObject(solutionPen);
  }
  if (cursor_) {
    const ChartPoint& point = tavelin::design::CursorPoints(chart)[*cursor_];
    Line(dc, point.x, chart.top, point.x, chart.bottom);
    SelectObject(dc, GetSysColorBrush(COLOR_HIGHLIGHT));
    Circle(dc, point, 4);
  }
  ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
  if (GetFocus() == window_) {
    RECT focus = client;
    InflateRect(&focus, -1, -1);
    DrawFocusRect(dc, &focus);
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldFont);
  for (HPEN pen : {gridPen, framePen, curvePens[0], curvePens[1], accentPen}) DeleteObject(pen);
  DeleteObject(chartFont);
}
