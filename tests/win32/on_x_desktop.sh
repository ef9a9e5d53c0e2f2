#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own with a window manager. Without
# one, wine waits in vain for the window manager each time it shows or
# activates a window.
#   on_x_desktop.sh COMMAND [ARGUMENTS...]
exec xvfb-run --auto-servernum --server-args="-screen 0 2560x2048x24" sh -c '
  openbox --sm-disable >/dev/null 2>&1 &
  desktop=$!
  trap "kill $desktop 2>/dev/null" EXIT
  trap "exit 143" TERM
  "$@"' on_x_desktop "$@"
