// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/win32/entwurf/EntwurfChart.h"

#include <cmath>
#include <vector>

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

void EntwurfChart::SetShapes(std::vector<tavelin::design::ChartShape> shapes) {
  shapes_ = std::move(shapes);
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

// In the system's colours, which high-contrast themes set; the shapes'
// pixels scaled to the DPI by the world transform, text included.
void EntwurfChart::Paint(HDC dc, const RECT& client) {
  using tavelin::design::ChartRole;
  using tavelin::design::ChartShape;
  using tavelin::design::TextAnchor;
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  SetGraphicsMode(dc, GM_ADVANCED);
  const float scale = static_cast<float>(Scale());
  const XFORM scaled = {scale, 0, 0, scale, 0, 0};
  SetWorldTransform(dc, &scaled);
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  const COLORREF accent = GetSysColor(COLOR_HIGHLIGHT);
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(GetParent(window_), WM_GETFONT, 0, 0));
  LOGFONTW logical{};
  GetObjectW(font, sizeof logical, &logical);
  logical.lfHeight = -12;  // the shapes' size, scaled with them
  HFONT chartFont = CreateFontIndirectW(&logical);
  HGDIOBJ oldFont = SelectObject(dc, chartFont);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);

  HPEN gridPen = CreatePen(PS_DOT, 1, GetSysColor(COLOR_GRAYTEXT));
  HPEN textPen = CreatePen(PS_SOLID, 1, text);
  HPEN curvePen = CreatePen(PS_SOLID, 2, accent);
  HPEN dashedPen = CreatePen(PS_DASH, 1, text);
  HPEN accentPen = CreatePen(PS_SOLID, 1, accent);
  HPEN solutionPen = CreatePen(PS_SOLID, 2, text);
  HGDIOBJ oldPen = SelectObject(dc, textPen);
  for (const ChartShape& shape : shapes_) {
    switch (shape.kind) {
      case ChartShape::Kind::Line: {
        std::vector<POINT> line;
        for (const auto& point : shape.points) line.push_back({Round(point.x), Round(point.y)});
        SelectObject(dc, shape.role == ChartRole::Grid          ? gridPen
                         : shape.role == ChartRole::Curve       ? curvePen
                         : shape.role == ChartRole::SecondCurve ? dashedPen
                         : shape.role == ChartRole::CursorLine  ? accentPen
                                                                : textPen);
        Polyline(dc, line.data(), static_cast<int>(line.size()));
        break;
      }
      case ChartShape::Kind::Circle: {
        SelectObject(dc, shape.role == ChartRole::Solution ? solutionPen : accentPen);
        SelectObject(dc, shape.role == ChartRole::Standard      ? GetSysColorBrush(COLOR_WINDOW)
                         : shape.role == ChartRole::CursorPoint ? GetSysColorBrush(COLOR_HIGHLIGHT)
                                                                : GetStockObject(NULL_BRUSH));
        const int x = Round(shape.points[0].x), y = Round(shape.points[0].y);
        const int radius = Round(shape.radius);
        Ellipse(dc, x - radius, y - radius, x + radius + 1, y + radius + 1);
        break;
      }
      case ChartShape::Kind::Text: {
        const std::wstring wide = WideOf(shape.text);
        const double x = shape.points[0].x, y = shape.points[0].y;
        // A legend stands on the window's colour where a curve runs beneath it.
        if (shape.role == ChartRole::Legend) {
          SIZE extent;
          GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
          const RECT behind = {Round(x - 3 - extent.cx), Round(y - 12), Round(x + 3), Round(y + 4)};
          FillRect(dc, &behind, GetSysColorBrush(COLOR_WINDOW));
        }
        SetTextAlign(dc, TA_BASELINE | (shape.anchor == TextAnchor::Middle ? TA_CENTER
                                        : shape.anchor == TextAnchor::End  ? TA_RIGHT
                                                                           : TA_LEFT));
        TextOutW(dc, Round(x), Round(y), wide.c_str(), static_cast<int>(wide.size()));
        break;
      }
    }
  }
  ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
  if (GetFocus() == window_) {
    RECT focus = client;
    InflateRect(&focus, -1, -1);
    DrawFocusRect(dc, &focus);
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldFont);
  for (HPEN pen : {gridPen, textPen, curvePen, dashedPen, accentPen, solutionPen}) DeleteObject(pen);
  DeleteObject(chartFont);
}
