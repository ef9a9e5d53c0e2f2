// SPDX-License-Identifier: GPL-3.0-or-later
// The window's colours, fixed whatever the desktop's theme.
#pragma once

#include <QPalette>

// Every role the window and its controls are painted with, in the window's
// light look: the described colours of the window, fields and buttons, and
// the shades and selection colours Qt's Fusion style derives from them. The
// window sits on a light artwork that no theme can change, so its controls
// keep this look under dark and high-contrast themes too, and each
// background keeps the text colour it was designed with. In the default
// light theme this is exactly the palette Fusion paints with, but for the
// window colour.
QPalette WindowPalette();
