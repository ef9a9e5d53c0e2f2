// SPDX-License-Identifier: GPL-3.0-or-later
// Identifiers of the resources built into the Win32 program.
#pragma once

#define TAVELIN_PROGRAM_ICON 1
#define TAVELIN_ARTWORK 101     // the artwork at 96 pixels per inch
#define TAVELIN_ARTWORK_2X 102  // at 192
