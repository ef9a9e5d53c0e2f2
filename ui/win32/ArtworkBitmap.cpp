// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/win32/ArtworkBitmap.h"

#include <cstdint>
#include <cstring>

#include "ui/WindowDescription.h"
#include "ui/win32/Resources.h"

namespace {

// Assembles four bytes, lowest first, whatever their alignment: 80 02 00 00 gives 0x80 + 0x200 =
// 640. The last byte is widened before its shift because a set top bit would not fit a signed int.
std::uint32_t ReadSize(const unsigned char* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

// A 32-bit bitmap from the run-length encoded pixels the build painted:
// "TAVRLE1", width and height, then runs of (length, blue, green, red).
HBITMAP Load(HINSTANCE instance, int resource) {
  HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(resource), RT_RCDATA);
  const auto* bytes =
      static_cast<const unsigned char*>(LockResource(LoadResource(instance, found)));
  const DWORD size = SizeofResource(instance, found);
  // The header takes 15 bytes: 7 of mark, then 4 each for width and height.
  if (bytes == nullptr || size < 15 || std::memcmp(bytes, "TAVRLE1", 7) != 0) return nullptr;
  const std::uint32_t width = ReadSize(bytes + 7);
  const std::uint32_t height = ReadSize(bytes + 11);

  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = static_cast<LONG>(width);
  format.bmiHeader.biHeight = -static_cast<LONG>(height);  // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  // Widened first, so that the product cannot wrap at 32 bits.
  const std::uint64_t count = std::uint64_t{width} * height;
  std::uint64_t filled = 0;
  // Stops at a full bitmap or an incomplete last run, so a run that is too long is cut off at the
  // last pixel.
  for (DWORD at = 15; at + 4 <= size && filled < count; at += 4) {
    // The bytes 03 10 20 30 write 0x00302010 three times: red in bits 16 to 23, blue lowest, as
    // BI_RGB expects.
    const std::uint32_t pixel = bytes[at + 3] << 16 | bytes[at + 2] << 8 | bytes[at + 1];
    for (unsigned run = bytes[at]; run > 0 && filled < count; --run) pixels[filled++] = pixel;
  }
  return bitmap;
}

}  // namespace

HBITMAP ArtworkBitmap(HINSTANCE instance, UINT dpi) {
  if (dpi == 96) return Load(instance, TAVELIN_ARTWORK);
  if (dpi == 192) return Load(instance, TAVELIN_ARTWORK_2X);

  // Every size above 96 starts from the double-size bitmap: 120 and 144 shrink it, 240 enlarges
  // it. Sizes below 96 shrink the single one.
  const bool fromLarger = dpi > 96;
  HBITMAP source = Load(instance, fromLarger ? TAVELIN_ARTWORK_2X : TAVELIN_ARTWORK);
  const tavelin::window::Rect& place = tavelin::window::ControlNamed("Image2").geometry;
  const int sourceScale = fromLarger ? 2 : 1;
  const int width = MulDiv(place.width, static_cast<int>(dpi), 96);
  const int height = MulDiv(place.height, static_cast<int>(dpi), 96);

  HDC screen = GetDC(nullptr);
  HDC from = CreateCompatibleDC(screen);
  HDC to = CreateCompatibleDC(screen);
  // Made for the screen's DC, since a new memory DC holds a monochrome bitmap and would yield
  // another.
  HBITMAP scaled = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ oldFrom = SelectObject(from, source);
  const HGDIOBJ oldTo = SelectObject(to, scaled);
  SetStretchBltMode(to, HALFTONE);
  // Windows requires the brush origin to be set again after HALFTONE is chosen, or the brush can
  // be misaligned.
  SetBrushOrgEx(to, 0, 0, nullptr);
  // The source area comes from the window description, so the painted bitmaps must match Image2's
  // size there, once and twice over.
  StretchBlt(to, 0, 0, width, height, from, 0, 0, place.width * sourceScale,
             place.height * sourceScale, SRCCOPY);
  // A bitmap still selected into a DC cannot be deleted, so both are released before the clean-up.
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  ReleaseDC(nullptr, screen);
  DeleteObject(source);
  return scaled;
}
