// SPDX-License-Identifier: GPL-3.0-or-later
// Designing from the target: the table of questions (questions.h), a row
// of one from its known texts to its answer (row.h), and the units the
// results are shown in (display_units.h).
#pragma once

#include "core/display_units.h"
#include "core/questions.h"
#include "core/row.h"
