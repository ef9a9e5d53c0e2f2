// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers and tooltips say about the window's controls.
#pragma once

class TForm1;

// Gives every field, button and selector a German accessible name and
// description, makes each caption the buddy of its control, and shows the
// accepted forms of a quantity in the input fields' tooltips. Nothing the
// window shows changes.
void DescribeControls(TForm1& form);
