// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of a control that no label before it names.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Gives `control` an accessible name and description through the
// accessibility runtime's annotation service (oleacc's IAccPropServices).
// The runtime is loaded only here, when it is there, so that the program
// imports nothing beyond the core system libraries; without it, nothing
// changes. Returns whether both were set.
bool Annotate(HWND control, std::u16string_view name, std::u16string_view description);

// The same, once an assistive tool first asks the control for its object,
// so that a window no tool reads never loads the runtime.
void AnnotateWhenAsked(HWND control, std::u16string name, std::u16string description);
