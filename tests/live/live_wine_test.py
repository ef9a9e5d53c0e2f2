#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under wine on a real X server, used as a person uses it
and read back as Windows UI-automation tools read standard controls.

Starts Xvfb, openbox and a wineserver of its own (in the wine prefix
$WINEPREFIX-live), then the program; types and clicks with real X input
(xdotool) and reads the window from outside its process with a small
Windows program (find the window by its title, walk its child controls,
WM_GETTEXT). Everything it starts it ends again, by process id.

    live_wine_test.py PROGRAM READER
"""
import os
import subprocess
import sys

from desktop import Desktop, wait_for

CALC_BUTTON = (734 + 31, 416 + 39)  # the middle of Button1, in client coordinates
INDUCTANCE_FIELD = (450 + 100, 387 + 13)
MESSAGE = "Error, invalid input data [2] !"


class Wine:
    def __init__(self, desktop, reader):
        self.desktop = desktop
        self.reader = reader

    def windows(self, title="Tavelin"):
        """Each top-level window with this title: its class and its controls,
        in z-order, as (class, text)."""
        output = self.desktop.output_of("wine", self.reader, title) or ""
        windows = []
        for line in output.splitlines():
            kind, _, rest = line.partition("\t")
            if kind == "window":
                windows.append((rest, []))
            elif kind == "control" and windows:
                windows[-1][1].append(tuple(rest.split("\t", 1)))
        return windows

    def main_window(self):
        return next((controls for kind, controls in self.windows() if kind == "TForm1"), None)

    def message_box(self):
        return next((controls for kind, controls in self.windows() if kind == "#32770"), None)

    def field_after(self, caption):
        """The text of the control a screen reader names after `caption`: the
        one that follows the label in z-order."""
        controls = self.main_window() or []
        for (kind, text), following in zip(controls, controls[1:]):
            if kind.lower() == "static" and text == caption:
                return following[1]
        return None


def take_picture(desktop, name):
    folder = os.environ.get("TAVELIN_LIVE_PICTURES")
    if folder:
        desktop.run("import", "-window", "root", os.path.join(folder, "wine-" + name + ".png"))


def main():
    program, reader = sys.argv[1:3]
    desktop = Desktop()
    try:
        prefix = os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine")) + "-live"
        desktop.environment["WINEPREFIX"] = prefix
        # The server is started before any program, and does not make the
        # prefix's folder itself; wine fills it in at the first program.
        os.makedirs(prefix, exist_ok=True)
        desktop.start_x_server()
        desktop.start_window_manager()
        server = desktop.start(["wineserver", "--foreground", "--persistent"])
        desktop.wait_for_helper(server, "the wineserver", lambda: True)
        wine = Wine(desktop, reader)

        tavelin = desktop.start(["wine", program])
        window = desktop.wait_for_helper(tavelin, "the program's window", lambda: desktop.output_of(
            "xdotool", "search", "--onlyvisible", "--name", "^Tavelin$")).split()[0]
        desktop.run("xdotool", "windowactivate", "--sync", window)
        wait_for("the window's controls", lambda: wine.field_after("Frequenz:") == "87.243 MHz")

        # The focus starts in the inductance field with its text selected.
        desktop.run("xdotool", "type", "--delay", "30", "4,7u")
        desktop.run("xdotool", "key", "Tab")
        desktop.run("xdotool", "type", "--delay", "30", "2,2n")
        desktop.run("xdotool", "mousemove", "--window", window, *map(str, CALC_BUTTON),
                    "click", "1")
        wait_for("the result 1.565 MHz", lambda: wine.field_after("Frequenz:") == "1.565 MHz")
        assert wine.field_after("Induktivität:") == "4,7u"
        take_picture(desktop, "calculated")

        desktop.run("xdotool", "mousemove", "--window", window, *map(str, INDUCTANCE_FIELD),
                    "click", "1", "key", "End", "shift+Home", "type", "--delay", "30", "4k7n")
        desktop.run("xdotool", "mousemove", "--window", window, *map(str, CALC_BUTTON),
                    "click", "1")
        box = wait_for("the message box", wine.message_box)
        assert ("Static", MESSAGE) in [(kind.capitalize(), text) for kind, text in box], \
            f"the box does not say {MESSAGE}: {box}"
        assert ("Button", "OK") in [(kind.capitalize(), text) for kind, text in box], \
            f"the box has no OK button: {box}"
        take_picture(desktop, "rejected")
        desktop.run("xdotool", "key", "Return")
        wait_for("the box to close", lambda: not wine.message_box())
        wait_for("'Error' in the result", lambda: wine.field_after("Frequenz:") == "Error")
        take_picture(desktop, "error")
        print("live wine: typed, clicked and read back from outside the program")
    finally:
        # Wine's own services outlive a server that is only stopped: the
        # server ends them first.
        subprocess.run(["wineserver", "-k"], env=desktop.environment, timeout=30, check=False)
        desktop.end()


if __name__ == "__main__":
    main()
