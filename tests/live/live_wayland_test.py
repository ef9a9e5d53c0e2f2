#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on a real Wayland compositor, driven as assistive tools drive
programs there.

Starts Weston on its headless backend, a session bus and the accessibility
bus, then the program with Qt's Wayland plugin. Wayland gives clients no way
to send input to other clients, so the fields are filled through AT-SPI's
editable-text interface and CALC is pressed through its action interface;
everything is read back over AT-SPI. What the program asks of the
compositor (its size limits, its app id, the parent of its message box) is
read from its own protocol log (WAYLAND_DEBUG). Everything it starts it ends
again, by process id.

    live_wayland_test.py PROGRAM DESKTOP_ENTRY
"""
import os
import re
import sys

from desktop import (Desktop, check_accessible_names, check_entwurf_names, entwurf_result,
                     entwurf_window, find, text_of, wait_for)

WINDOW_SIZE = (867, 614)
MESSAGE = "Error, invalid input data [2] !"


def named(application, name):
    control = find(application, lambda node: node.name == name)
    assert control, f"no control named '{name}'"
    return control


def press(control):
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert "Press" in names, f"'{control.name}' offers {names}, not Press"
    action.doAction(names.index("Press"))


def type_into(control, text):
    control.queryEditableText().setTextContents(text)


def message_box(application):
    return find(application, lambda node: node.getRoleName() in ("dialog", "alert"))


def check_toplevel_requests(log, desktop_entry):
    """The window's fixed size and app id, as the program asked them of the
    compositor; returns the window's xdg_toplevel object."""
    app_id = os.path.basename(desktop_entry).removesuffix(".desktop")
    # libwayland writes objects as interface@id, newer ones as interface#id.
    window = re.search(r'(xdg_toplevel[@#]\d+)\.set_app_id\("([^"]*)"\)', log)
    assert window and window.group(2) == app_id, f"the app id is not {app_id}"
    for request in ("set_min_size", "set_max_size"):
        assert f"{window.group(1)}.{request}({WINDOW_SIZE[0]}, {WINDOW_SIZE[1]})" in log, \
            f"the window did not {request} {WINDOW_SIZE}"
    return window.group(1)


def check_entwurf(desktop, program, desktop_entry):
    """Tavelin --entwurf opens natively: its own toplevel with the app id
    and title, filled and read back over AT-SPI."""
    import pyatspi
    entwurf = desktop.start([program, "--entwurf", "q=L&f=7,1M&C=47p&series=E6"])
    registry = pyatspi.Registry.getDesktop(0)
    window = desktop.wait_for_helper(entwurf, "Entwurf on the accessibility bus", lambda: next(
        (entwurf_window(app) for app in registry if app and app.name == "Tavelin"
         and entwurf_window(app)), None))
    log = desktop.log_of(entwurf)
    app_id = os.path.basename(desktop_entry).removesuffix(".desktop")
    assert re.search(rf'xdg_toplevel[@#]\d+\.set_app_id\("{re.escape(app_id)}"\)', log), \
        f"Entwurf's app id is not {app_id}"
    assert re.search(r'xdg_toplevel[@#]\d+\.set_title\("Tavelin Entwurf"\)', log), \
        "Entwurf's toplevel is not titled Tavelin Entwurf"
    check_entwurf_names(window)
    result = entwurf_result(window)
    wait_for("Entwurf's result 10.691 uH", lambda: text_of(result) == "10.691 uH")
    frequency = find(window, lambda node: node.name == "Frequenz f" and node.getRoleName() == "text")
    type_into(frequency, "14,2M")
    wait_for("Entwurf's result 2.673 uH", lambda: text_of(result) == "2.673 uH")


def main():
    program, desktop_entry = sys.argv[1:3]
    desktop = Desktop()
    try:
        desktop.start_wayland_compositor()
        desktop.start_buses()
        os.environ.update(desktop.environment)  # for pyatspi, imported only now
        import pyatspi

        desktop.environment["QT_QPA_PLATFORM"] = "wayland"
        desktop.environment["WAYLAND_DEBUG"] = "client"
        tavelin = desktop.start([program])
        registry = pyatspi.Registry.getDesktop(0)
        application = desktop.wait_for_helper(
            tavelin, "the program on the accessibility bus", lambda: next(
                (app for app in registry if app and app.name == "Tavelin"), None))
        window = wait_for("the window", lambda: next(
            (child for child in application if child and child.name == "Tavelin"), None))
        extents = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        assert (extents.width, extents.height) == WINDOW_SIZE, \
            f"the window is {extents.width} x {extents.height}"
        check_accessible_names(application)
        toplevel = check_toplevel_requests(desktop.log_of(tavelin), desktop_entry)

        inductance = named(application, "Induktivität in Henry")
        result = named(application, "Resonanzfrequenz in Hertz")
        calc = named(application, "CALC Frequenz berechnen")
        type_into(inductance, "4,7u")
        type_into(named(application, "Kapazität in Farad"), "2,2n")
        press(calc)
        wait_for("the result 1.565 MHz", lambda: text_of(result) == "1.565 MHz")

        type_into(inductance, "4k7n")
        press(calc)
        box = wait_for("the message box", lambda: message_box(application))
        assert box.name == "Tavelin", f"the message box is titled '{box.name}'"
        assert find(box, lambda node: node.name == MESSAGE), f"the box does not say {MESSAGE}"
        assert re.search(rf"xdg_toplevel[@#]\d+\.set_parent\({toplevel}\)", desktop.log_of(tavelin)), \
            "the message box is not modal to the window"
        press(named(box, "OK"))
        wait_for("the box to close", lambda: not message_box(application))
        wait_for("'Error' in the result", lambda: text_of(result) == "Error")
        check_entwurf(desktop, program, desktop_entry)
        print("live Wayland: filled, pressed and read back over AT-SPI; names and labels as "
              "expected; Entwurf native and live")
    finally:
        desktop.end()


if __name__ == "__main__":
    main()
