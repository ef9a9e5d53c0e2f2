// SPDX-License-Identifier: GPL-3.0-or-later
// The window's artwork as the screen shows it.
#pragma once

#include <QPixmap>

// The artwork at `devicePixelRatio` device pixels per logical pixel: at 1
// and 2 the copy painted when the program was built, pixel for pixel what
// PaintArtwork gives; at any other ratio painted now, so it stays sharp.
QPixmap ArtworkPixmap(qreal devicePixelRatio);
