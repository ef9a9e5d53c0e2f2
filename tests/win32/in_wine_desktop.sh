#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under wine's own virtual desktop on an X server of its own,
# in a wine prefix kept for it beside the usual one. There wine activates
# windows itself, at once, as Windows does; under an X window manager the
# window that a closed message box leaves behind is activated again only
# when the window manager's answer arrives, which a long scripted session
# would race.
#   in_wine_desktop.sh COMMAND [ARGUMENTS...]
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine}-desktop"
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1 &&
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1280x1024 /f \
    >/dev/null 2>&1 || exit 1
wineserver -w
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$@"
