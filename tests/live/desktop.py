# SPDX-License-Identifier: GPL-3.0-or-later
"""What the live tests share: a desktop of helper processes (an X server or a
Wayland compositor, a session bus and the accessibility bus) that is ended
again by process id, and the program's controls as a screen reader sees them
over AT-SPI."""
import os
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
    "CALC Frequenz berechnen": None,
    "Durchmesser in Meter": "Durchmesser:",
    "Länge in Meter": "Länge:",
    "Windungen": "Windungen:",
    "CALC Induktivität berechnen": None,
    "Induktivität der Spule in Henry": "Induktivität:",
}
# On Linux, Qt names a combo box after its current entry and leaves the caption
# to the label relation, as GTK does; the selectors are found by description.
SELECTORS = {  # description -> (current entry, caption of its label)
    "Einheit, in der die Resonanzfrequenz angezeigt wird": ("Mhz", "Multiplikator:"),
    "Einheit, in der die Induktivität der Spule angezeigt wird": ("uH", "Multiplikator:"),
}
FORMULAS = ["L = μ0 · n² · A / l", "L = 1 nH · n² · (D²/mm²) / (l/mm)", "f = 1 / (2π · √(L · C))"]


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
    """The display server, window manager and buses, ended in reverse order."""

    def __init__(self):
        # A test stopped from outside (a timeout) still ends its helpers:
        # SIGTERM unwinds through the caller's `finally: desktop.end()`.
        signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(128 + number))
        self.processes = []
        self.logs = tempfile.TemporaryDirectory(prefix="tavelin-live-")
        self.environment = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "DISPLAY"):
            self.environment.pop(name, None)

    def start(self, arguments, **options):
        """Starts a helper; what it writes goes to a log that a failure shows."""
        with open(self.log_path(arguments[0]), "wb") as log:
            process = subprocess.Popen(arguments, env=self.environment, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT, **options)
        self.processes.append(process.pid)
        return process

    def log_path(self, program):
        return os.path.join(self.logs.name, os.path.basename(program) + ".log")

    def log_of(self, process):
        """What a helper has written so far."""
        with open(self.log_path(process.args[0]), errors="replace") as log:
            return log.read()

    def wait_for_helper(self, process, description, probe):
        """Waits for `probe` while the helper runs; a failure shows what it wrote."""
        def ready():
            if process.poll() is not None:
                raise AssertionError(f"{description} ended with status {process.returncode}")
            return probe()
        try:
            return wait_for(description, ready)
        except AssertionError as failure:
            raise AssertionError(f"{failure}; it wrote:\n{self.log_of(process)}") from None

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

    def start_wayland_compositor(self):
        """Weston on its headless backend: a real compositor without a screen."""
        self.runtime = tempfile.TemporaryDirectory(prefix="tavelin-runtime-")
        os.chmod(self.runtime.name, 0o700)
        self.environment["XDG_RUNTIME_DIR"] = self.runtime.name
        self.environment.pop("DISPLAY", None)
        socket = "tavelin-wayland"
        weston = self.start(["weston", "--backend=headless-backend.so", "--no-config",
                             "--width=1280", "--height=1024", "--idle-time=0",
                             f"--socket={socket}"])
        self.wait_for_helper(weston, "weston", lambda: os.path.exists(
            os.path.join(self.runtime.name, socket)))
        self.environment["WAYLAND_DISPLAY"] = socket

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
        if hasattr(self, "runtime"):
            self.runtime.cleanup()


def find(root, predicate):
    import pyatspi
    return pyatspi.findDescendant(root, predicate, breadth_first=True)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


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


ENTWURF_TITLE = "Tavelin Entwurf"


def entwurf_window(application):
    """The Entwurf window, one of the application's top-level windows, or None."""
    return next((window for window in application if window and window.name == ENTWURF_TITLE),
                None)


def check_entwurf_names(window):
    """Every control of the Entwurf window that takes the focus has a name
    or a label: a table by its name, not each of its cells."""
    import pyatspi
    unnamed = []

    def visit(node):
        states = node.getState()
        if (states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_FOCUSABLE)
                and not node.name and not captions_of(node)):
            unnamed.append(f"{node.getRoleName()} in {node.parent.getRoleName()} '{node.parent.name}' with {node.childCount} children")
        if node.getRoleName() != "table":
            for child in node:
                if child:
                    visit(child)

    visit(window)
    assert not unnamed, f"controls without a name in Entwurf: {unnamed}"


def entwurf_result(window):
    """The rounded result's field."""
    field = find(window, lambda node: node.name == "Gerundet" and node.getRoleName() == "text")
    assert field, "Entwurf has no field 'Gerundet'"
    return field
