#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with wine's screens at DPI pixels per inch, in a wine
# prefix kept for that DPI beside the usual one; the window tests read the
# DPI they should find from TAVELIN_EXPECTED_DPI.
#   at_dpi.sh DPI COMMAND [ARGUMENTS...]
dpi=$1
shift
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine}-${dpi}dpi"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
  exit 1
wineserver -w
export TAVELIN_EXPECTED_DPI="$dpi"
exec "$@"
