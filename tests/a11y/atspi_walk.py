#!/usr/bin/python3
"""Walks every screen of the real application through AT-SPI, as a screen reader sees it.

Run inside a private D-Bus session (dbus-run-session) on an X display:

    dbus-run-session -- /usr/bin/python3 atspi_walk.py build/marrowby-trevanto [--dump]

It starts the accessibility bus, then the application with a config folder of its own (holding
one finished game, so that the history has an older card), and plays through every screen using
only what a screen reader user has: the Action interface presses buttons, typed keys go to the
focused control. On each screen it walks the whole accessibility tree and records every
interactive control (button, radio button, entry, list item, menu item, link, …) whose name is
empty; the test fails with the list of them, each with its role and path. It also checks that a
few controls carry the role and name a screen reader relies on. --dump prints each tree.

Exit status: 0 passed, 1 failed, 77 skipped (no X display, or pyatspi missing).
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

SKIP = 77
TIMEOUT = 30.0  # seconds to wait for any one screen or control (a loaded machine is slow)

# Roles whose controls a user operates or moves through: each must be named.
INTERACTIVE_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text", "entry",
    "password text", "spin button", "slider", "dial", "list item", "menu item", "check menu item",
    "radio menu item", "link", "page tab", "tree item", "table cell", "dialog", "alert",
}

# libatspi 2.46 marks its action-name getter deprecated without a replacement in the bindings.
warnings.filterwarnings("ignore", category=DeprecationWarning)

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    print(f"SKIP: AT-SPI bindings missing ({error}); install python3-gi and gir1.2-atspi-2.0")
    sys.exit(SKIP)

LAUNCHER_PATHS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]
HERE = os.path.dirname(os.path.abspath(__file__))


class Failure(Exception):
    pass


class Node:
    __slots__ = ("acc", "role", "name", "path", "showing", "focused")

    def __init__(self, acc, role, name, path, showing, focused):
        self.acc, self.role, self.name, self.path = acc, role, name, path
        self.showing, self.focused = showing, focused


class Walker:
    def __init__(self, app_pid, dump):
        self.app_pid = app_pid
        self.dump = dump
        self.app = None
        self.problems = []  # (screen, role, path)
        self.seen_problems = set()

    # --- the tree ---------------------------------------------------------------------------

    def find_application(self):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            desktop = Atspi.get_desktop(0)
            desktop.clear_cache()  # without a main loop no registry event would refresh it
            for i in range(desktop.get_child_count()):
                child = desktop.get_child_at_index(i)
                try:
                    if child is not None and child.get_process_id() == self.app_pid:
                        # Screens change under us: read everything afresh each time.
                        child.set_cache_mask(Atspi.Cache.NONE)
                        self.app = child
                        return
                except GLib.Error:
                    pass
            time.sleep(0.2)
        state = "running" if self.app_pid and os.path.exists(f"/proc/{self.app_pid}") else "not running"
        raise Failure(f"the application ({state}) never showed up on the accessibility bus")

    def nodes(self):
        """Every node under the application, depth first, with its path."""
        result = []

        def visit(acc, path):
            role = acc.get_role_name()
            name = acc.get_name() or ""
            states = acc.get_state_set()
            label = f"{role} '{name}'" if name else role
            here = path + [label]
            result.append(Node(acc, role, name, " > ".join(here),
                               states.contains(Atspi.StateType.SHOWING),
                               states.contains(Atspi.StateType.FOCUSED)))
            for i in range(acc.get_child_count()):
                child = acc.get_child_at_index(i)
                if child is not None:
                    visit(child, here)

        self.app.clear_cache()
        visit(self.app, [])
        return result

    def wait_until(self, what, predicate):
        """Walks the tree until predicate(nodes) gives a true value, which is returned."""
        deadline = time.monotonic() + TIMEOUT
        last_error = None
        nodes = []
        while time.monotonic() < deadline:
            try:
                nodes = self.nodes()
                found = predicate(nodes)
                if found:
                    return found
            except GLib.Error as error:  # a node went away during the walk: walk again
                last_error = error
            time.sleep(0.15)
        shown = "\n".join("    " + n.path for n in nodes if n.showing)
        raise Failure(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else "")
                      + f"; the screen showed:\n{shown}")

    @staticmethod
    def showing(nodes, role, name=None):
        return [n for n in nodes if n.showing and n.role == role and (name is None or n.name == name)]

    # --- screens ----------------------------------------------------------------------------

    def screen(self, title, control_role, control_name):
        """Waits until `title` is the only page shown, with the given control on it, then walks it."""
        def ready(nodes):
            pages = [n.name for n in self.showing(nodes, "page tab")]
            controls = self.showing(nodes, control_role, control_name)
            return nodes if pages == [title] and controls else None
        nodes = self.wait_until(f"the screen '{title}' with {control_role} '{control_name}'", ready)
        self.check(title, nodes)
        return nodes

    def popup(self, label, role, name, control_role, control_name):
        """Waits for a dialog or sheet with the given control shown, then walks the tree."""
        def ready(nodes):
            return nodes if (self.showing(nodes, role, name)
                             and self.showing(nodes, control_role, control_name)) else None
        nodes = self.wait_until(f"{label} ({role} '{name}')", ready)
        self.check(label, nodes)
        return nodes

    def check(self, label, nodes):
        if self.dump:
            print(f"--- {label}")
            for n in nodes:
                print(("  " if n.showing else "  (hidden) ") + n.path)
        for n in nodes:
            if n.role in INTERACTIVE_ROLES and not n.name.strip():
                key = (n.role, n.path)
                if key not in self.seen_problems:
                    self.seen_problems.add(key)
                    self.problems.append((label, n.role, n.path))

    def expect(self, nodes, role, name):
        """A control that must be there, shown, with exactly this role and name."""
        if not self.showing(nodes, role, name):
            similar = [f"{n.role} '{n.name}'" for n in nodes if n.showing and (n.name == name or n.role == role)]
            raise Failure(f"expected a shown {role} named '{name}'; similar: {similar[:8]}")

    # --- acting as a screen reader user -----------------------------------------------------

    def press(self, role, name, action="Press", inside=None):
        """Does `action` on the shown, enabled control; `inside` is a text its path must hold."""
        def target(nodes):
            found = [n for n in self.showing(nodes, role, name)
                     if (inside is None or inside in n.path)
                     and n.acc.get_state_set().contains(Atspi.StateType.SENSITIVE)]
            return found[0] if found else None
        node = self.wait_until(f"{role} '{name}' to press", target)
        names = [Atspi.Action.get_action_name(node.acc, i) for i in range(Atspi.Action.get_n_actions(node.acc))]
        if action not in names:
            raise Failure(f"{node.path} offers no '{action}' action (only {names})")
        if not Atspi.Action.do_action(node.acc, names.index(action)):
            raise Failure(f"'{action}' on {node.path} was refused")

    def type_into(self, role, name, text):
        """Gives the field the focus through its SetFocus action, then types as a keyboard does."""
        self.press(role, name, action="SetFocus")
        self.wait_until(f"the focus in {role} '{name}'",
                        lambda nodes: any(n.focused for n in self.showing(nodes, role, name)))
        Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)
        self.wait_until(f"'{text}' typed into {role} '{name}'",
                        lambda nodes: any(self.text_of(n) == text for n in self.showing(nodes, role, name)))

    def key(self, keysym):
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)

    @staticmethod
    def text_of(node):
        try:
            return Atspi.Text.get_text(node.acc, 0, -1)
        except (GLib.Error, AttributeError):
            return None

    def wait_label(self, text):
        """Waits for a shown label with exactly this text (whose turn it is, a count line, …)."""
        self.wait_until(f"the label '{text}'", lambda nodes: self.showing(nodes, "label", text))


def ini_quoted(text):
    """A QSettings INI value holding one string: quoted, with backslashes and quotes escaped."""
    assert text.isascii()
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_store(config_home):
    """One finished game stored before the first start; no language yet (first launch)."""
    with open(os.path.join(HERE, "..", "data", "anna-ben-carl.json"), encoding="utf-8") as f:
        record = json.load(f)
    record["date"] = "01/03/2026 10:00"
    text = json.dumps(record, separators=(",", ":"), ensure_ascii=True)
    folder = os.path.join(config_home, "marrowby-trevanto")
    os.makedirs(folder)
    with open(os.path.join(folder, "preferences.ini"), "w", encoding="utf-8") as f:
        f.write("[General]\ngame_history=" + ini_quoted(text) + "\n")


def start_accessibility_bus():
    """Starts the AT-SPI bus of this D-Bus session; returns the launcher and the bus address.

    This client is given the address through AT_SPI_BUS_ADDRESS: libatspi would otherwise look
    first at the X display, where an earlier run on the same display may have left the address of
    a bus that is gone. The application asks this session's org.a11y.Bus, as it does on a desktop
    (Qt 6.4 never registers with the registry when given the address in the environment)."""
    from gi.repository import Gio
    launcher = next((p for p in LAUNCHER_PATHS if os.path.exists(p)), None)
    if not launcher:
        print("SKIP: at-spi-bus-launcher not found; install at-spi2-core")
        sys.exit(SKIP)
    process = subprocess.Popen([launcher, "--launch-immediately", "--a11y=1"])
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
            address = reply.unpack()[0]
            if address:
                return process, address
        except GLib.Error:
            pass  # not registered yet
        time.sleep(0.1)
    process.kill()
    raise Failure("the accessibility bus did not start")


def play(w):
    """Every screen in the order a user meets them, from the first launch to the about screen."""
    # Language screen, first launch: three radio buttons.
    nodes = w.screen("Settings", "radio button", "English")
    for label in ("English", "Français", "Deutsch"):
        w.expect(nodes, "radio button", label)
    w.press("radio button", "English")

    # Welcome screen.
    nodes = w.screen("Marrowby Trevanto", "push button", "START")
    w.expect(nodes, "push button", "Change language")
    w.press("push button", "START")

    # Setup screen: three names typed into their fields, two holes, then PLAY.
    nodes = w.screen("Format of play", "push button", "PLAY")
    for label in ("History", "Settings", "About"):
        w.expect(nodes, "push button", label)
    w.expect(nodes, "image", "In Trevanto:")
    w.type_into("text", "Player name 1", "Ann")
    for number, name in ((2, "Bob"), (3, "Cy")):
        w.press("push button", "Add a player")
        w.type_into("text", f"Player name {number}", name)
    for _ in range(7):
        w.press("push button", "How many holes do you want to play? −1")
    w.wait_until("holes at 2", lambda nodes: any(
        w.text_of(n) == "2" for n in w.showing(nodes, "text", "How many holes do you want to play?")))
    nodes = w.screen("Format of play", "push button", "Delete – Player name 3")
    w.press("push button", "PLAY")

    # Game screen, hole 1 of 2: Ann −4, Bob 0, Cy 0.
    nodes = w.screen("Marrowby Trevanto", "push button", "GREEN, Access zones")
    w.expect(nodes, "label", "Ann")
    w.expect(nodes, "label", "Hole 1 / 2")
    w.press("push button", "Back")
    w.popup("abandon dialog", "dialog", "Abandon the game?", "push button", "Continue game")
    w.press("push button", "Continue game")
    w.press("push button", "GREEN, Access zones")
    w.screen("Marrowby Trevanto", "push button", "Flag circle, -4 points")
    w.press("push button", "Flag circle, -4 points")
    w.wait_label("Bob")
    w.press("push button", "Fairway / Rough, 0 point")
    w.wait_label("Cy")
    w.press("push button", "Fairway / Rough, 0 point")

    # Hole 2: Ann leads by 4 and is warned first.
    w.popup("fair-play dialog", "dialog", "Fair Play Alert", "push button", "I understand — play fair!")
    w.press("push button", "I understand — play fair!")

    # The correction dialog on Bob's shot, and its list of choices; nothing is changed.
    w.press("push button", "Bob, 0")
    w.press("push button", "Hole 1, Fairway / Rough, +0")
    nodes = w.popup("correction dialog", "dialog", "Correct – Hole 1", "combo box", "New score:")
    w.key(0x20)  # Space opens the list of choices (the combo box has the focus)
    nodes = w.wait_until("the eight choices", lambda nodes: nodes if len(w.showing(nodes, "menu item")) == 8 else None)
    w.check("correction dialog, choices open", nodes)
    w.expect(nodes, "menu item", "Fairway / Rough  (+0)")
    w.key(0xFF1B)  # Escape closes the list only
    w.wait_until("the choices closed", lambda nodes: not w.showing(nodes, "menu item"))
    w.press("push button", "Cancel")
    w.wait_until("the dialog closed", lambda nodes: not w.showing(nodes, "dialog"))

    # Ann 0, Bob −4, Cy 0: Ann and Bob tie on −4.
    w.wait_label("Ann")
    w.press("push button", "Fairway / Rough, 0 point")
    w.wait_label("Bob")
    w.press("push button", "GREEN, Access zones")
    w.press("push button", "Flag circle, -4 points")
    w.wait_label("Cy")
    w.press("push button", "Fairway / Rough, 0 point")

    # Playoff screen, then one playoff hole: Ann 0, Bob −3.
    nodes = w.screen("PLAYOFF", "push button", "START PLAYOFF")
    w.expect(nodes, "label", "Tie! These players continue:")
    w.press("push button", "START PLAYOFF")
    nodes = w.screen("PLAYOFF – Round 1", "push button", "GREEN, Access zones")
    w.wait_label("Ann")
    w.press("push button", "Fairway / Rough, 0 point")
    w.wait_label("Bob")
    w.press("push button", "GREEN, Access zones")
    w.press("push button", "Yellow circle, -3 points")

    # Winner screen.
    nodes = w.screen("WINNER", "push button", "Back to the Clubhouse")
    w.expect(nodes, "label", "Bob")
    w.press("push button", "Back to the Clubhouse")

    # History screen: the new game over the stored one.
    nodes = w.screen("History", "push button", "New game")
    w.wait_label("2 games")
    nodes = w.screen("History", "list item", "Bob")
    w.press("list item", "Bob")
    nodes = w.popup("player sheet", "dialog", "Bob", "push button", "Close")
    w.expect(nodes, "list item", "Hole 1, Fairway / Rough, +0")
    w.press("push button", "Close", inside="dialog 'Bob'")
    w.wait_until("the sheet closed", lambda nodes: not w.showing(nodes, "dialog"))

    # The older card: its leaderboard, then its deletion. Each card's bin says which game it deletes.
    w.press("push button", "Leaderboard")
    nodes = w.screen("History", "list item", "Ben")
    bins = [n for n in w.showing(nodes, "push button") if n.name.startswith("Delete – ")]
    if [n.name.split(", ")[0] for n in bins] != ["Delete – Bob", "Delete – Ben"]:
        raise Failure(f"expected a bin naming its game on each card, found {[n.name for n in bins]}")
    w.press("push button", bins[1].name)
    w.popup("delete dialog", "dialog", "Delete game", "push button", "Cancel")
    w.press("push button", "Delete", inside="dialog 'Delete game'")
    w.wait_label("1 game")

    # Statistics screen from the history's header, a player's detail, and back.
    w.press("push button", "Player statistics")
    nodes = w.screen("Player statistics", "push button", "Back")
    rows = [n for n in w.showing(nodes, "list item") if n.name.startswith("Bob, ")]
    if not rows:
        raise Failure(f"expected a statistics row for Bob, found {[n.name for n in w.showing(nodes, 'list item')]}")
    w.press("list item", rows[0].name)
    w.popup("statistics detail", "dialog", "Bob", "push button", "Close")
    w.press("push button", "Close", inside="dialog 'Bob'")
    w.wait_until("the detail closed", lambda nodes: not w.showing(nodes, "dialog"))
    w.press("push button", "Back")
    w.screen("History", "push button", "New game")

    # About screen from the history's Exit, and back.
    w.press("push button", "Exit")
    nodes = w.screen("About", "push button", "Back")
    # Links by intent; Qt 6.4 gives a control its type's role, so they are announced as buttons.
    # (The address is a build setting: only the start of the e-mail row's name is fixed.)
    for label in ("Email, ", "Support the app, Make a donation via PayPal"):
        if not any(n.showing and n.role in ("link", "push button") and n.name.startswith(label) for n in nodes):
            raise Failure(f"expected a shown link or push button named '{label}…'")
    w.expect(nodes, "push button", "Exit the app?")
    w.press("push button", "Back")
    w.screen("History", "push button", "New game")

    # Language screen in its ordinary mode, reached from a new game's setup screen.
    w.press("push button", "New game")
    nodes = w.screen("Format of play", "push button", "PLAY")
    w.press("push button", "Settings")
    nodes = w.screen("Settings", "radio button", "Deutsch")
    w.expect(nodes, "push button", "Back")
    w.press("push button", "Back")
    w.screen("Format of play", "push button", "PLAY")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    app_path = os.path.abspath(sys.argv[1])
    dump = "--dump" in sys.argv[2:]
    if not os.environ.get("DISPLAY"):
        print("SKIP: no X display (run under xvfb-run)")
        return SKIP
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("SKIP: no D-Bus session (run under dbus-run-session)")
        return SKIP

    config_home = tempfile.mkdtemp(prefix="mt-atspi-")
    launcher = app = None
    started = time.monotonic()
    try:
        write_store(config_home)
        launcher, address = start_accessibility_bus()
        env = dict(os.environ, XDG_CONFIG_HOME=config_home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ["AT_SPI_BUS_ADDRESS"] = address
        app = subprocess.Popen([app_path], env=env)
        walker = Walker(app.pid, dump)
        walker.find_application()
        play(walker)
        if app.poll() is not None:
            raise Failure(f"the application ended during the walk (status {app.returncode})")
        # Last, the about screen's exit row ends the application with status 0.
        walker.press("push button", "About")
        walker.screen("About", "push button", "Exit the app?")
        walker.press("push button", "Exit the app?")
        try:
            status = app.wait(15)
        except subprocess.TimeoutExpired:
            raise Failure("the application still runs after its exit row was pressed")
        if status != 0:
            raise Failure(f"the application ended with status {status} after its exit row")
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        for process in (app, launcher):
            if process and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(config_home, ignore_errors=True)

    if walker.problems:
        print(f"FAIL: {len(walker.problems)} interactive controls without a name:")
        for screen, role, path in walker.problems:
            print(f"  [{screen}] {role}: {path}")
        return 1
    print(f"PASS: every screen walked in {time.monotonic() - started:.1f} s; every interactive control is named")
    return 0


if __name__ == "__main__":
    sys.exit(main())
