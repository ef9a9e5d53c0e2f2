// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of a control that no label before it names.
#pragma once

#include <windows.h>

#include <string_view>

// Gives `control` an accessible name and description through the
// accessibility runtime's annotation service (oleacc's IAccPropServices).
// The runtime is loaded only here, when it is there, so that the program
// imports nothing beyond the core system libraries; without it, nothing
// changes. Returns whether both were set.
bool Annotate(HWND control, std::u16string_view name, std::u16string_view description);
