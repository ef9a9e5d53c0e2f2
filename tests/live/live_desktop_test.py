#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on a real X server, used as a person and a screen reader use it.

Starts Xvfb, openbox, a session bus (dbus-launch) and the accessibility bus
(at-spi-bus-launcher), then the program; types and clicks with real X input
(xdotool) and reads the window back over AT-SPI. Everything it starts it ends
again, by process id.

    live_desktop_test.py PROGRAM DESKTOP_ENTRY
"""
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30  # seconds for anything to appear, generous for a loaded machine

CONTROLS = {  # accessible name -> caption of its label, if any
    "Induktivität in Henry": "Induktivität:",
    "Kapazität in Farad": "Kapazität:",
    "Resonanzfrequenz in Hertz": "Frequenz:",
    "Frequenz berechnen": None,
    "Durchmesser in Meter": "Durchmesser:",
    "Länge in Meter": "Länge:",
    "Windungen": "Windungen:",
    "Induktivität berechnen": None,
    "Induktivität der Spule in Henry": "Induktivität:",
}
# On Linux, Qt names a combo box after its current entry and leaves the caption
# to the label relation, as GTK does; the selectors are found by description.
SELECTORS = {  # description -> (current entry, caption of its label)
    "Einheit, in der die Resonanzfrequenz angezeigt wird": ("Mhz", "Multiplikator:"),
    "Einheit, in der die Induktivität der Spule angezeigt wird": ("uH", "Multiplikator:"),
}
FORMULAS = ["L = μ0 · n² · A / l", "L = 1 nH · n² · (D²/mm²) / (l/mm)", "f = 1 / (2π · √(L · C))"]
CALC_BUTTON = (734 + 31, 416 + 39)  # the middle of Button1, in window coordinates
INDUCTANCE_FIELD = (450 + 100, 387 + 13)


def wait_for(description, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {description}")
        time.sleep(0.05)


class Desktop:
    """The X server, window manager and buses, ended in reverse order."""

    def __init__(self):
        self.processes = []
        self.logs = tempfile.TemporaryDirectory(prefix="tavelin-live-")
        self.environment = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            self.environment.pop(name, None)

    def start(self, arguments, **options):
        """Starts a helper; what it writes goes to a log that a failure shows."""
        log_path = os.path.join(self.logs.name, os.path.basename(arguments[0]) + ".log")
        with open(log_path, "wb") as log:
            process = subprocess.Popen(arguments, env=self.environment, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT, **options)
        self.processes.append(process.pid)
        return process

    def wait_for_helper(self, process, description, probe):
        """Waits for `probe` while the helper runs; a failure shows what it wrote."""
        def ready():
            if process.poll() is not None:
                raise AssertionError(f"{description} ended with status {process.returncode}")
            return probe()
        try:
            return wait_for(description, ready)
        except AssertionError as failure:
            log_path = os.path.join(self.logs.name, os.path.basename(process.args[0]) + ".log")
            with open(log_path, errors="replace") as log:
                raise AssertionError(f"{failure}; it wrote:\n{log.read()}") from None

    def run(self, *arguments):
        finished = subprocess.run(arguments, env=self.environment, capture_output=True,
                                  text=True, timeout=TIMEOUT)
        if finished.returncode != 0:
            raise AssertionError(f"{' '.join(arguments)} failed: {finished.stderr.strip()}")
        return finished.stdout

    def succeeds(self, *arguments):
        return self.output_of(*arguments) is not None

    def output_of(self, *arguments):
        """What the command prints, or None when it fails."""
        finished = subprocess.run(arguments, env=self.environment, capture_output=True,
                                  text=True, timeout=TIMEOUT)
        return finished.stdout if finished.returncode == 0 else None

    def start_x_server(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp"], pass_fds=[write_end])
        os.close(write_end)
        # Xvfb writes the display number, then a newline; closing the pipe
        # before the newline is written would end Xvfb by SIGPIPE.
        number = b""
        while not number.endswith(b"\n"):
            if not select.select([read_end], [], [], TIMEOUT)[0]:
                raise AssertionError("Xvfb did not start")
            number += os.read(read_end, 16)
        os.close(read_end)
        self.environment["DISPLAY"] = ":" + number.decode().strip()

    def start_buses(self):
        for line in self.run("dbus-launch").splitlines():
            name, _, value = line.partition("=")
            if name == "DBUS_SESSION_BUS_ADDRESS":
                self.environment[name] = value
            elif name == "DBUS_SESSION_BUS_PID":
                self.processes.append(int(value))
        launcher = self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.wait_for_helper(launcher, "the accessibility bus", lambda: self.succeeds(
            "dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
            "org.a11y.Bus.GetAddress"))
        # What a screen reader does when it starts: switch accessibility on.
        for setting in ("IsEnabled", "ScreenReaderEnabled"):
            self.run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                     "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                     "string:org.a11y.Status", f"string:{setting}", "variant:boolean:true")

    def start_window_manager(self):
        openbox = self.start(["openbox", "--sm-disable"])
        self.wait_for_helper(openbox, "openbox", lambda: "window id" in self.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))

    def end(self):
        for pid in reversed(self.processes):
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                continue
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                try:
                    if os.waitpid(pid, os.WNOHANG)[0] == pid:
                        break
                except ChildProcessError:  # not our child: wait until it is gone
                    try:
                        os.kill(pid, 0)
                    except ProcessLookupError:
                        break
                time.sleep(0.02)
            else:
                os.kill(pid, signal.SIGKILL)
        self.logs.cleanup()


def find(root, predicate):
    import pyatspi
    return pyatspi.findDescendant(root, predicate, breadth_first=True)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def check_window_manager_hints(desktop, window, desktop_entry):
    hints = desktop.run("xprop", "-id", window, "WM_NORMAL_HINTS", "WM_CLASS")
    for line in ("program specified minimum size: 867 by 614",
                 "program specified maximum size: 867 by 614"):
        assert line in hints, f"size hints lack '{line}':\n{hints}"
    window_class = re.search(r'WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"', hints).group(1)
    with open(desktop_entry, encoding="utf-8") as entry:
        startup_class = re.search(r"^StartupWMClass=(.*)$", entry.read(), re.MULTILINE).group(1)
    assert window_class == startup_class, f"WM_CLASS {window_class}, StartupWMClass {startup_class}"


def captions_of(control):
    import pyatspi
    return [relation.getTarget(0).name for relation in control.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def check_accessible_names(application):
    for name, caption in CONTROLS.items():
        control = find(application, lambda node: node.name == name)
        assert control, f"no control named '{name}'"
        assert control.description, f"'{name}' has no description"
        if caption:
            assert captions_of(control) == [caption], f"'{name}' is not labelled '{caption}'"
    for description, (entry, caption) in SELECTORS.items():
        selector = find(application, lambda node: node.description == description)
        assert selector and selector.getRoleName() == "combo box", f"no selector '{description}'"
        assert selector.name == entry, f"selector '{description}' reads '{selector.name}'"
        assert captions_of(selector) == [caption], f"selector '{description}' is not labelled"
    artwork = find(application, lambda node: node.name == "Zeichnungen und Formeln")
    assert artwork and artwork.getRoleName() == "image", "the artwork is no named image"
    for formula in FORMULAS:
        assert formula in artwork.description, f"the artwork's description lacks {formula}"


def take_picture(desktop, name):
    """With TAVELIN_LIVE_PICTURES set to a folder, saves the screen there."""
    folder = os.environ.get("TAVELIN_LIVE_PICTURES")
    if folder:
        desktop.run("import", "-window", "root", os.path.join(folder, name + ".png"))


def main():
    program, desktop_entry = sys.argv[1:3]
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
        print("live desktop: typed, clicked and read back; all names, labels and hints as expected")
    finally:
        desktop.end()


if __name__ == "__main__":
    main()
