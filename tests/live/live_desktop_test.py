#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on a real X server, used as a person and a screen reader use it.

Starts Xvfb, openbox, a session bus (dbus-launch) and the accessibility bus
(at-spi-bus-launcher), then the program; types and clicks with real X input
(xdotool) and reads the window back over AT-SPI. Everything it starts it ends
again, by process id.

    live_desktop_test.py PROGRAM DESKTOP_ENTRY TAVELIN_CALC
"""
import os
import re
import subprocess
import sys

from desktop import (Desktop, check_accessible_names, check_entwurf_names, entwurf_result,
                     entwurf_window, find, text_of, wait_for)

CALC_BUTTON = (734 + 31, 416 + 39)  # the middle of Button1, in window coordinates
INDUCTANCE_FIELD = (450 + 100, 387 + 13)


def check_window_manager_hints(desktop, window, desktop_entry):
    hints = desktop.run("xprop", "-id", window, "WM_NORMAL_HINTS", "WM_CLASS")
    for line in ("program specified minimum size: 867 by 614",
                 "program specified maximum size: 867 by 614"):
        assert line in hints, f"size hints lack '{line}':\n{hints}"
    window_class = re.search(r'WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"', hints).group(1)
    with open(desktop_entry, encoding="utf-8") as entry:
        startup_class = re.search(r"^StartupWMClass=(.*)$", entry.read(), re.MULTILINE).group(1)
    assert window_class == startup_class, f"WM_CLASS {window_class}, StartupWMClass {startup_class}"


def take_picture(desktop, name):
    """With TAVELIN_LIVE_PICTURES set to a folder, saves the screen there."""
    folder = os.environ.get("TAVELIN_LIVE_PICTURES")
    if folder:
        desktop.run("import", "-window", "root", os.path.join(folder, name + ".png"))


def calc_text(tavelin_calc, *arguments):
    """What tavelin-calc writes for a design, the rounded text alone."""
    return subprocess.run([tavelin_calc, *arguments], capture_output=True, text=True,
                          check=True).stdout.split("  ")[0].strip()


def check_entwurf_from_calculator(desktop, application, tavelin_calc):
    """Ctrl+E opens Entwurf with the calculator's texts; Ctrl+W closes it."""
    desktop.run("xdotool", "key", "ctrl+e")
    window = wait_for("the Entwurf window", lambda: entwurf_window(application))
    expected = calc_text(tavelin_calc, "f", "L=4,7u", "C=2,2n")
    result = entwurf_result(window)
    wait_for(f"Entwurf's result {expected}", lambda: text_of(result) == expected)
    check_entwurf_names(window)
    take_picture(desktop, "entwurf-from-calculator")
    desktop.run("xdotool", "key", "ctrl+w")
    wait_for("Entwurf to close", lambda: not entwurf_window(application))


def check_entwurf_from_link(desktop, program, tavelin_calc):
    """Tavelin --entwurf LINK shows that design and follows typing."""
    import pyatspi
    entwurf = desktop.start([program, "--entwurf", "q=C&f=7,1M&L=10u&series=E12"])
    registry = pyatspi.Registry.getDesktop(0)
    window = desktop.wait_for_helper(entwurf, "Entwurf on the accessibility bus", lambda: next(
        (entwurf_window(app) for app in registry if app and app.name == "Tavelin"
         and entwurf_window(app)), None))
    result = entwurf_result(window)
    expected = calc_text(tavelin_calc, "C", "f=7,1M", "L=10u", "--series=E12")
    wait_for(f"Entwurf's result {expected}", lambda: text_of(result) == expected)
    shown = desktop.output_of("xdotool", "search", "--onlyvisible", "--name", "^Tavelin Entwurf$")
    desktop.run("xdotool", "windowactivate", "--sync", shown.split()[0])
    frequency = find(window, lambda node: node.name == "Frequenz f" and node.getRoleName() == "text")
    frequency.queryComponent().grabFocus()
    desktop.run("xdotool", "key", "ctrl+a", "type", "--delay", "30", "7,2M")
    expected = calc_text(tavelin_calc, "C", "f=7,2M", "L=10u")
    wait_for(f"Entwurf's result {expected} after typing", lambda: text_of(result) == expected)
    take_picture(desktop, "entwurf-from-link")


def main():
    program, desktop_entry, tavelin_calc = sys.argv[1:4]
    desktop = Desktop()
    try:
        desktop.start_x_server()
        desktop.start_buses()
        desktop.start_window_manager()
        os.environ.update(desktop.environment)  # for pyatspi, imported only now
        import pyatspi

        desktop.environment["QT_QPA_PLATFORM"] = "xcb"
        tavelin = desktop.start([program])
        window = desktop.wait_for_helper(tavelin, "the program's window", lambda: desktop.output_of(
            "xdotool", "search", "--onlyvisible", "--class", "Tavelin")).split()[0]
        desktop.run("xdotool", "windowactivate", "--sync", window)
        check_window_manager_hints(desktop, window, desktop_entry)

        registry = pyatspi.Registry.getDesktop(0)
        application = wait_for("the program on the accessibility bus", lambda: next(
            (app for app in registry if app and app.name == "Tavelin"), None))
        check_accessible_names(application)
        result = find(application, lambda node: node.name == "Resonanzfrequenz in Hertz")

        # The focus starts in the inductance field with its text selected.
        desktop.run("xdotool", "type", "--delay", "30", "4,7u")
        desktop.run("xdotool", "key", "Tab")
        desktop.run("xdotool", "type", "--delay", "30", "2,2n")
        desktop.run("xdotool", "mousemove", "--window", window, *map(str, CALC_BUTTON),
                    "click", "1")
        wait_for("the result 1.565 MHz", lambda: text_of(result) == "1.565 MHz")
        take_picture(desktop, "calculated")
        check_entwurf_from_calculator(desktop, application, tavelin_calc)
        desktop.run("xdotool", "windowactivate", "--sync", window)

        desktop.run("xdotool", "mousemove", "--window", window, *map(str, INDUCTANCE_FIELD),
                    "click", "1", "key", "ctrl+a", "type", "--delay", "30", "4k7n")
        desktop.run("xdotool", "mousemove", "--window", window, *map(str, CALC_BUTTON),
                    "click", "1")
        dialog = wait_for("the message box", lambda: find(
            application, lambda node: node.getRoleName() in ("dialog", "alert")))
        assert dialog.name == "Tavelin", f"the message box is titled '{dialog.name}'"
        message = "Error, invalid input data [2] !"
        assert find(dialog, lambda node: node.name == message), f"the box does not say {message}"
        take_picture(desktop, "rejected")
        desktop.run("xdotool", "key", "Return")
        wait_for("the box to close", lambda: not find(
            application, lambda node: node.getRoleName() in ("dialog", "alert")))
        wait_for("'Error' in the result", lambda: text_of(result) == "Error")
        take_picture(desktop, "error")
        check_entwurf_from_link(desktop, program, tavelin_calc)
        print("live desktop: typed, clicked and read back; all names, labels and hints as expected; "
              "Entwurf opened by Ctrl+E and by a link, named throughout")
    finally:
        desktop.end()


if __name__ == "__main__":
    main()
