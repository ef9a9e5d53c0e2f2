// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/win32/ArtworkBitmap.h"

#include "ui/WindowDescription.h"
#include "ui/win32/Resources.h"

namespace {

HBITMAP Load(HINSTANCE instance, int resource) {
  return static_cast<HBITMAP>(
      LoadImageW(instance, MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

}  // namespace

HBITMAP ArtworkBitmap(HINSTANCE instance, UINT dpi) {
  if (dpi == 96) return Load(instance, TAVELIN_ARTWORK);
  if (dpi == 192) return Load(instance, TAVELIN_ARTWORK_2X);

  const bool fromLarger = dpi > 96;
  HBITMAP source = Load(instance, fromLarger ? TAVELIN_ARTWORK_2X : TAVELIN_ARTWORK);
  const tavelin::window::Rect& place = tavelin::window::ControlNamed("Image2").geometry;
  const int sourceScale = fromLarger ? 2 : 1;
  const int width = MulDiv(place.width, static_cast<int>(dpi), 96);
  const int height = MulDiv(place.height, static_cast<int>(dpi), 96);

  HDC screen = GetDC(nullptr);
  HDC from = CreateCompatibleDC(screen);
  HDC to = CreateCompatibleDC(screen);
  HBITMAP scaled = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ oldFrom = SelectObject(from, source);
  const HGDIOBJ oldTo = SelectObject(to, scaled);
  SetStretchBltMode(to, HALFTONE);
  SetBrushOrgEx(to, 0, 0, nullptr);
  StretchBlt(to, 0, 0, width, height, from, 0, 0, place.width * sourceScale,
             place.height * sourceScale, SRCCOPY);
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  ReleaseDC(nullptr, screen);
  DeleteObject(source);
  return scaled;
}
