// SPDX-License-Identifier: GPL-3.0-or-later
// The picture under the window's controls and the program's icon, painted
// in code.
#pragma once

#include <QIcon>
#include <QImage>

// The artwork's size in logical pixels.
inline constexpr QSize ArtworkSize(867, 612);

// The opaque 867 × 612 artwork: the sheet with the coil drawing
// and the formulas on its left, the raised panel with the two section
// headings on its right. Painted at `devicePixelRatio` device pixels per
// logical pixel, so it stays sharp on scaled screens.
QImage PaintArtwork(qreal devicePixelRatio = 1);

// The coil over a sine wave in a rounded square, painted at any size on
// demand.
QIcon ProgramIcon();
