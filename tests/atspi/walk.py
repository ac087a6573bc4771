#!/usr/bin/python3
"""Plays the real application through AT-SPI, the way a screen reader user would, and walks
the accessibility tree of every screen on the way. Fails when a control a user can reach has
no name (or a role that tells the wrong thing), listing each with its role and path.

Run inside a private D-Bus session with the display and config folder of the test:
    dbus-run-session -- walk.py path/to/marrowby-trevanto
"""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# get_action_name is deprecated in libatspi 2.46, whose bindings have nothing to replace it.
warnings.filterwarnings("ignore", category=DeprecationWarning)

R = Atspi.Role
# Everything a user can press, type into, choose from or follow, and the containers a screen
# reader announces when they come up.
NAMED_ROLES = {
    R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.COMBO_BOX, R.TEXT, R.ENTRY,
    R.PASSWORD_TEXT, R.SPIN_BUTTON, R.SLIDER, R.LIST_ITEM, R.MENU_ITEM, R.CHECK_MENU_ITEM,
    R.RADIO_MENU_ITEM, R.LINK, R.PAGE_TAB, R.DIALOG,
}
# What the walk presses: its role is checked apart, so a wrong role does not stop the walk.
PRESSABLE = frozenset({R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.LIST_ITEM,
                       R.LINK, R.MENU_ITEM})
WAIT = 20.0
KEY_SPACE = 0x20
KEY_ESCAPE = 0xFF1B
LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]


class WalkError(Exception):
    pass


def describe(node):
    return f"{node.get_role_name()} '{node.get_name() or ''}'"


class Session:
    def __init__(self, binary):
        self.binary = binary
        self.problems = []
        self.screens = []
        self.launcher = None
        self.app = None
        self.root = None

    # --- set-up -------------------------------------------------------------------------

    def start(self):
        launcher = next((p for p in LAUNCHERS if os.access(p, os.X_OK)), None)
        if not launcher:
            raise WalkError("at-spi-bus-launcher not found (Debian package at-spi2-core)")
        # --a11y=1 tells toolkits that assistive technology is listening.
        self.launcher = subprocess.Popen([launcher, "--launch-immediately", "--a11y=1"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        address = self._bus_address()
        # This client then talks to our bus, whatever an older launcher left on the display.
        os.environ["AT_SPI_BUS_ADDRESS"] = address
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        # Qt finds the bus by itself and does not register when handed this variable.
        env.pop("AT_SPI_BUS_ADDRESS")
        self.app = subprocess.Popen([self.binary], env=env)
        # libatspi reads the list of applications once and then follows it through events,
        # which this client does not listen to: ask only once the application is registered.
        a11y = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self._wait(lambda: self._registered(a11y), "the application on the accessibility bus")
        self.root = self._wait(self._find_application, "the application in the desktop's list")
        # Every question goes to the application, never to a cache that may be a screen behind.
        self.root.set_cache_mask(Atspi.Cache.NONE)

    def _bus_address(self):
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        deadline = time.monotonic() + WAIT
        while True:
            try:
                reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                      None, GLib.VariantType.new("(s)"),
                                      Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
                return reply.unpack()[0]
            except GLib.Error:
                if time.monotonic() > deadline:
                    raise WalkError("the accessibility bus did not start")
                time.sleep(0.1)

    def _registered(self, a11y):
        if self.app.poll() is not None:
            raise WalkError(f"the application ended with status {self.app.returncode}")
        reply = a11y.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                               "org.a11y.atspi.Accessible", "GetChildren", None,
                               GLib.VariantType.new("(a(so))"), Gio.DBusCallFlags.NONE, 2000, None)
        children = reply.unpack()[0]
        for service, _ in children:
            pid = a11y.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                 "GetConnectionUnixProcessID", GLib.Variant("(s)", (service,)),
                                 GLib.VariantType.new("(u)"), Gio.DBusCallFlags.NONE, 2000, None)
            if pid.unpack()[0] == self.app.pid:
                return True
        return False

    def _find_application(self):
        if self.app.poll() is not None:
            raise WalkError(f"the application ended with status {self.app.returncode}")
        desktop = Atspi.get_desktop(0)
        desktop.clear_cache()
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and child.get_process_id() == self.app.pid:
                return child
        return None

    def stop(self):
        for process in (self.app, self.launcher):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()

    # --- reading the tree ---------------------------------------------------------------

    def _nodes(self, node, path):
        state = node.get_state_set()
        # What is not showing is on a screen below in the stack, or hidden: not this screen.
        if not state.contains(Atspi.StateType.SHOWING):
            return
        here = path + (describe(node),)
        yield node, here
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                yield from self._nodes(child, here)

    def nodes(self):
        """The showing nodes with their paths, read afresh; retried while the screen changes."""
        for _ in range(5):
            try:
                return list(self._nodes(self.root, ()))
            except GLib.Error:
                time.sleep(0.2)
        return list(self._nodes(self.root, ()))

    def _wait(self, probe, what, timeout=WAIT):
        deadline = time.monotonic() + timeout
        while True:
            try:
                found = probe()
            except GLib.Error:
                found = None
            if found:
                return found
            if time.monotonic() > deadline:
                raise WalkError(f"gave up waiting for {what}")
            time.sleep(0.15)

    def find(self, roles, name, where=None, timeout=WAIT):
        """The showing node called `name` with one of `roles` (a role or a set), whose path
        (a tuple of role and name texts) passes `where` if given."""
        roles = roles if isinstance(roles, (set, frozenset)) else {roles}
        def probe():
            for node, path in self.nodes():
                if node.get_role() in roles and (node.get_name() or "") == name and (not where or where(path)):
                    return node
            return None
        what = " or ".join(sorted(Atspi.role_get_name(r) for r in roles))
        return self._wait(probe, f"{what} '{name}'", timeout)

    def settle(self):
        """Waits until one screen is showing: a push or pop has finished."""
        def probe():
            pages = [n for n, path in self.nodes() if n.get_role() == R.PAGE_TAB and len(path) == 4]
            return len(pages) == 1
        self._wait(probe, "one screen on show")

    def shows(self, role, name):
        return any(n.get_role() == role and (n.get_name() or "") == name for n, _ in self.nodes())

    def wait_gone(self, role, name):
        self._wait(lambda: not self.shows(role, name), f"{Atspi.role_get_name(role)} '{name}' to go")

    # --- acting like a user -------------------------------------------------------------

    def _do(self, node, action):
        names = []
        if "Action" in node.get_interfaces():
            names = [node.get_action_name(i) for i in range(node.get_n_actions())]
        if action not in names:
            raise WalkError(f"{describe(node)} has no {action} action, only {names}")
        node.do_action(names.index(action))

    def press(self, name, roles=PRESSABLE, where=None):
        # A node can go between finding and pressing it while the screen still changes.
        deadline = time.monotonic() + WAIT
        while True:
            try:
                return self._do(self.find(roles, name, where), "Press")
            except GLib.Error:
                if time.monotonic() > deadline:
                    raise

    def turn_of(self, name):
        """Waits until the game screen's header names `name` as the player to shoot."""
        self.find(R.LABEL, name, where=lambda path: len(path) == 5 and path[3].startswith("page tab"))

    def type_into(self, name, text):
        node = self.find({R.TEXT, R.ENTRY}, name)
        self._do(node, "SetFocus")
        self._wait(lambda: node.get_state_set().contains(Atspi.StateType.FOCUSED), f"focus on {describe(node)}")
        Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)
        self._wait(lambda: text in node.get_text(0, -1), f"'{text}' in {describe(node)}")

    def focus(self, name, roles):
        node = self.find(roles, name)
        self._do(node, "SetFocus")
        self._wait(lambda: node.get_state_set().contains(Atspi.StateType.FOCUSED), f"focus on {describe(node)}")
        return node

    def key(self, keysym):
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)

    # --- the check ----------------------------------------------------------------------

    def check(self, screen, roles=None):
        """Every showing control on `screen` needs a name; `roles` lists names whose role a
        screen reader must be told exactly."""
        self.settle()
        self.screens.append(screen)
        seen = {}
        for node, path in self.nodes():
            role = node.get_role()
            name = (node.get_name() or "").strip()
            seen.setdefault(name, set()).add(role)
            if role in NAMED_ROLES and not name:
                self.problems.append(f"[{screen}] unnamed {node.get_role_name()}: {' > '.join(path)}")
        for name, role in (roles or {}).items():
            if role not in seen.get(name, set()):
                found = ", ".join(sorted(Atspi.role_get_name(r) for r in seen.get(name, set()))) or "nothing"
                self.problems.append(f"[{screen}] '{name}' should be a {Atspi.role_get_name(role)}, is {found}")

    def dump(self, title):
        print(f"--- {title}")
        for node, path in self.nodes():
            print("  " * (len(path) - 1) + describe(node))


def play(s):
    # First launch: the language screen, three choices.
    s.find(PRESSABLE, "English")
    s.check("language", {"English": R.RADIO_BUTTON, "Français": R.RADIO_BUTTON, "Deutsch": R.RADIO_BUTTON})
    s.press("English")

    s.find(PRESSABLE, "START")
    s.check("welcome", {"START": R.PUSH_BUTTON, "Change language": R.PUSH_BUTTON})
    s.press("START")

    # Setup: two names, two holes.
    s.find(PRESSABLE, "PLAY")
    s.check("setup")
    s.type_into("Player name 1", "Ann")
    s.press("Add a player")
    s.find(R.TEXT, "Player name 2")
    s.type_into("Player name 2", "Bob")
    for _ in range(7):
        s.press("How many holes do you want to play? −1")
    s.check("setup with two players")
    s.press("PLAY")

    # The game: scoring grid, green grid, a correction, the fair-play warning, the abandon
    # question, and a tie after two holes.
    s.find(PRESSABLE, "Fairway / Rough, 0 point")
    s.check("game")
    s.press("GREEN, Access zones")
    s.find(PRESSABLE, "Back", where=lambda p: "tool bar ''" not in p)
    s.check("game, green zones")
    s.press("Flag circle, -4 points")
    s.turn_of("Bob")
    # Ann's row opens on her shot; pressing the shot asks for a correction.
    s.press("Hole 1, Green – flag circle, -4")
    s.find(R.DIALOG, "Correct – Hole 1")
    s.check("score correction dialog", {"New score:": R.COMBO_BOX})
    # Its list opens with Space, as for any keyboard user.
    s.focus("New score:", {R.COMBO_BOX})
    s.key(KEY_SPACE)
    s.find(R.MENU_ITEM, "Hole in One  (-8)", timeout=5)
    s.check("score correction list")
    s.key(KEY_ESCAPE)
    s.wait_gone(R.MENU_ITEM, "Hole in One  (-8)")
    s.press("Cancel")
    s.wait_gone(R.DIALOG, "Correct – Hole 1")

    # Bob's shot leaves Ann four ahead before the last hole: the fair-play warning.
    s.press("Fairway / Rough, 0 point")
    s.find(R.DIALOG, "Fair Play Alert")
    s.check("fair-play dialog")
    s.press("I understand — play fair!")
    s.wait_gone(R.DIALOG, "Fair Play Alert")

    # The back arrow asks before leaving; staying keeps the game.
    s.press("Back", where=lambda path: "tool bar ''" in path)
    s.find(R.DIALOG, "Abandon the game?")
    s.check("abandon dialog")
    s.press("Continue game")
    s.wait_gone(R.DIALOG, "Abandon the game?")

    # Hole 2: Ann 0, Bob -4: a tie on -4.
    s.press("Fairway / Rough, 0 point")
    s.turn_of("Bob")
    s.press("GREEN, Access zones")
    s.press("Flag circle, -4 points")

    s.find(PRESSABLE, "START PLAYOFF")
    s.check("playoff", {"START PLAYOFF": R.PUSH_BUTTON})
    s.press("START PLAYOFF")

    # One playoff hole: Bob wins it.
    s.find(R.LABEL, "PLAYOFF – Round 1")
    s.check("playoff game")
    s.press("Bunker, +1 point")
    s.turn_of("Bob")
    s.press("Fairway / Rough, 0 point")
    s.find(PRESSABLE, "Back to the Clubhouse")
    s.check("winner", {"Back to the Clubhouse": R.PUSH_BUTTON})
    s.press("Back to the Clubhouse")

    # History: the game just played, its leaderboard open; a player's shots in a sheet.
    s.find(R.LIST_ITEM, "Bob")
    s.check("history", {"Bob": R.LIST_ITEM, "Ann": R.LIST_ITEM})
    s.press("Bob", {R.LIST_ITEM})
    s.find(R.DIALOG, "Bob")
    s.check("player sheet")
    s.press("Close", where=lambda path: "dialog 'Bob'" in path)
    s.wait_gone(R.DIALOG, "Bob")

    # Deleting asks first; cancelled here.
    s.press("Delete", where=lambda path: "dialog" not in path[2])
    s.find(R.DIALOG, "Delete game")
    s.check("delete dialog")
    s.press("Cancel", where=lambda path: "dialog 'Delete game'" in path)
    s.wait_gone(R.DIALOG, "Delete game")

    # The about screen, and back.
    s.press("Exit")
    s.find(PRESSABLE, "Back")
    s.check("about", {"Email, contact@example.org": R.LINK,
                      "Support the app, Make a donation via PayPal": R.LINK})
    s.press("Back")
    s.find(R.LIST_ITEM, "Bob")
    s.settle()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    session = Session(sys.argv[1])
    failed = False
    try:
        session.start()
        play(session)
    except WalkError as error:
        print(f"FAIL: {error}", file=sys.stderr)
        if session.root is not None:
            try:
                session.dump("what the screen shows")
            except GLib.Error:
                pass
        failed = True
    finally:
        session.stop()
    for problem in session.problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    print(f"walked: {', '.join(session.screens)}")
    sys.exit(1 if failed or session.problems else 0)


if __name__ == "__main__":
    main()
