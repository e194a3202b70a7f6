#!/usr/bin/python3
"""Turns the board full screen and back by its keys, in a real window under a
real window manager (openbox), the keys pressed on the X server as a
keyboard presses them: on a plain X11 session, which binds no key to full
screen, and as under GNOME, whose own key is Ctrl+F11. Run inside
tests/system/accessibility/with_atspi.sh:

    full_screen_by_keys.py NUMORIKA CARD_SET_FILE

The board is found through AT-SPI, and its place on the screen read from
there. Exits 77 (skipped) when pyatspi, openbox or xdotool is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
try:
    import pyatspi
    from play_by_screen_reader import Failure, find, named, press, shown_children, wait_for
except ImportError:
    print("no pyatspi for /usr/bin/python3: skipped")
    sys.exit(77)

# Each desktop, and every key that must toggle full screen on it.
DESKTOPS = [
    ("a plain X11 session", None, ["F11"]),
    ("GNOME", "GNOME", ["F11", "ctrl+F11"]),
]
DEAL_NAME_END = "　スタート"


def screen_size():
    out = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True, check=True).stdout
    width, height = (int(n) for n in out.split())
    return width, height


def extents(window):
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def is_active(window):
    return window.getState().contains(pyatspi.STATE_ACTIVE)


def open_board(app):
    title = wait_for("the title window", lambda: next(
        (w for w in shown_children(app) if named(w, "push button", "スタート")), None))
    press(named(title, "push button", "スタート"))
    return wait_for("the board", lambda: next(
        (w for w in shown_children(app) if find(w, "push button", lambda n: n.endswith(DEAL_NAME_END))), None))


def try_desktop(numorika, card_set, scratch, desktop_name, desktop, keys):
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(scratch, desktop_name.replace(" ", "-")))
    env.pop("XDG_CURRENT_DESKTOP", None)
    if desktop:
        env["XDG_CURRENT_DESKTOP"] = desktop
    game = subprocess.Popen([numorika, card_set], cwd=scratch, env=env)
    try:
        registry = pyatspi.Registry.getDesktop(0)
        app = wait_for("the game on the AT-SPI desktop", lambda: next(
            (a for a in registry if a is not None and a.name == "numorika"), None))
        board = open_board(app)
        wait_for("the board to take the keyboard", lambda: is_active(board))
        full = (0, 0) + screen_size()
        before = extents(board)
        if before == full:
            raise Failure(f"the board opened full screen ({before})")
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)
            wait_for(f"{key} on {desktop_name}: full screen", lambda: extents(board) == full, timeout=5)
            subprocess.run(["xdotool", "key", key], check=True)
            wait_for(f"{key} again on {desktop_name}: as before", lambda: extents(board) == before, timeout=5)
            print(f"{desktop_name}: {key} turns full screen on and off")
        subprocess.run(["xdotool", "key", "F11"], check=True)
        wait_for(f"F11 on {desktop_name}: full screen", lambda: extents(board) == full, timeout=5)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        wait_for(f"Esc on {desktop_name}: as before", lambda: extents(board) == before, timeout=5)
        print(f"{desktop_name}: Esc leaves full screen")
    finally:
        game.kill()
        game.wait()


def main():
    numorika, card_set = sys.argv[1:3]
    for tool in ("openbox", "xdotool"):
        if not shutil.which(tool):
            print(f"no {tool}: skipped")
            return 77
    with tempfile.TemporaryDirectory() as scratch:
        window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        try:
            for desktop_name, desktop, keys in DESKTOPS:
                try_desktop(numorika, card_set, scratch, desktop_name, desktop, keys)
            return 0
        except Failure as failure:
            print(f"FAIL: {failure}")
            return 1
        finally:
            window_manager.kill()
            window_manager.wait()


if __name__ == "__main__":
    sys.exit(main())
