// SPDX-License-Identifier: GPL-3.0-or-later
// The window's artwork as a bitmap for the Win32 window.
#pragma once

#include <windows.h>

// The artwork at `dpi` pixels per inch, owned by the caller: at 96 and 192
// the bitmaps painted when the program was built, pixel for pixel the Qt
// window's artwork at 1x and 2x; at any other DPI the closer of the two,
// resampled.
HBITMAP ArtworkBitmap(HINSTANCE instance, UINT dpi);
