#!/usr/bin/python3
"""Plays a whole game of ヌモリカ the way a screen reader's user does: every
control found through AT-SPI by its role and name, pressed through its
accessible action, and the cards told apart by what the screen reader says
of them. Run inside tests/system/accessibility/with_atspi.sh:

    play_by_screen_reader.py NUMORIKA CARD_SET_FILE

Reads the card set (code page 932) only to know which two items are a pair;
what each card hides it learns by turning it. At each step it prints the
screen reader's view of the board, so that a failure shows it. Exits 77
(skipped) when pyatspi is not installed.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("no pyatspi for /usr/bin/python3: skipped")
    sys.exit(77)

COUNT = 10
COUNT_NAME = "10まい"
FACE_DOWN = "うら"
CARD_NAME = re.compile(r"^([0-9]+)まいめ　(.*)$", re.S)
TIMEOUT = 15


class Failure(Exception):
    pass


def wait_for(what, find, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise Failure(f"never came: {what}")


# A window that closes can be gone between two questions about it: then it
# no longer shows, and has no role.
def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except GLib.GError:
        return False


def role_of(acc):
    try:
        return acc.getRoleName()
    except GLib.GError:
        return None


def checked(acc):
    return acc.getState().contains(pyatspi.STATE_CHECKED)


def shown_children(acc):
    return [child for child in acc if child is not None and showing(child)]


def find(acc, role, name_test):
    """The first showing descendant of acc with role whose name passes."""
    for child in shown_children(acc):
        if child.getRoleName() == role and name_test(child.name):
            return child
        inner = find(child, role, name_test)
        if inner:
            return inner
    return None


def named(acc, role, name):
    return find(acc, role, lambda n: n == name)


def press(acc):
    """Presses a button, or checks a radio button, by its accessible action."""
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "Toggle"):
            action.doAction(i)
            return
    raise Failure(f"{acc.getRoleName()} '{acc.name}' cannot be pressed")


def read_items(path):
    return re.split("[、，,]", open(path, "rb").read().decode("cp932"))


def end_marker(items):
    return next(i for i, item in enumerate(items) if item in ("end", "ｅｎｄ"))


def read_pairs(path):
    """Which pair each item of the set belongs to, by its text."""
    items = read_items(path)
    return {item: i // 2 for i, item in enumerate(items[:end_marker(items)][:COUNT])}


def read_title(path):
    items = read_items(path)
    return items[end_marker(items) + 1].strip()


class Board:
    def __init__(self, window):
        self.window = window

    def cards(self):
        """Place number -> (accessible, what it shows), of the cards shown."""
        found = {}
        for child in shown_children(self.window):
            match = CARD_NAME.match(child.name or "")
            if child.getRoleName() == "push button" and match:
                place = int(match.group(1))
                found[place] = (child, match.group(2))
        return found

    def dump(self, step):
        print(f"--- {step}")
        for child in shown_children(self.window):
            print(f"    {child.getRoleName()}: {child.name}")
        sys.stdout.flush()

    def face(self, place):
        card = self.cards().get(place)
        return card[1] if card else None

    def turn_first(self, place):
        """Turns the first card of a turn and returns what the screen reader
        says it shows. It stays face up until the second card is turned."""
        press(self.cards()[place][0])
        return wait_for(f"card {place} turned", lambda: (self.face(place) or FACE_DOWN) != FACE_DOWN
                        and self.face(place))

    def wait_turn_over(self, first, second):
        """Until the two cards of a turn have left, or lie face down again."""
        def over():
            faces = (self.face(first), self.face(second))
            return faces == (None, None) or faces == (FACE_DOWN, FACE_DOWN)
        wait_for(f"cards {first} and {second} taken or turned back", over)
        return self.face(first) is None


def play(board, pairs):
    """Plays to the end, reading only the first card of each turn. The
    second shows its face only for the pause after the turn, which a busy
    machine can let pass before a look at it: a second card that turned back
    is read when it comes first in a later turn, and one that left was the
    first card's partner."""
    known = {}             # place -> what it showed
    turned_back_with = {}  # place -> what the first card of its turn showed
    taken_pairs = set()

    def pair_of(place):
        if known[place] not in pairs:
            raise Failure(f"card {place} shows '{known[place]}', no card of the set")
        return pairs[known[place]]

    def partner_of(place, on_table):
        return next((p for p in known if p != place and p in on_table and pair_of(p) == pair_of(place)), None)

    while board.cards():
        waiting = sorted(board.cards())
        first = next((p for p in waiting if p in known and partner_of(p, waiting) is not None), None)
        if first is None:
            first = next((p for p in waiting if p not in known), None)
        if first is None:
            raise Failure("every card left is known and none has its partner on the table")
        seen_before = known.get(first)
        known[first] = board.turn_first(first)
        board.dump(f"card {first} turned")
        if seen_before not in (None, known[first]):
            raise Failure(f"card {first} showed '{seen_before}' before")
        if pair_of(first) in taken_pairs:
            raise Failure(f"card {first}: its pair has been taken with another card")
        if first in turned_back_with and pairs.get(turned_back_with[first]) == pair_of(first):
            raise Failure(f"card {first} turned back with its partner")

        partner = partner_of(first, waiting)
        second = partner if partner is not None else next((p for p in waiting if p not in known), None)
        if second is None:
            raise Failure(f"card {first} has no partner left on the table")
        press(board.cards()[second][0])
        taken = board.wait_turn_over(first, second)
        if partner is not None and not taken:
            raise Failure(f"cards {first} and {second} are a pair and stayed")
        if taken:
            taken_pairs.add(pair_of(first))
        else:
            turned_back_with[second] = known[first]
        board.dump(f"card {second} turned, " + ("pair taken" if taken else "turned back"))


def main():
    numorika, card_set = sys.argv[1:3]
    pairs = read_pairs(card_set)
    board = None
    with tempfile.TemporaryDirectory() as scratch:
        # The set in crdir of the folder the game starts from: the chooser
        # lists it first.
        os.mkdir(os.path.join(scratch, "crdir"))
        shutil.copy(card_set, os.path.join(scratch, "crdir"))
        game = subprocess.Popen([numorika], cwd=scratch)
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            app = wait_for("the game on the AT-SPI desktop",
                           lambda: next((a for a in desktop if a is not None and a.name == "numorika"), None))
            title = wait_for("the title window", lambda: next(
                (w for w in shown_children(app) if named(w, "push button", "ファイルからさがす")), None))

            press(named(title, "push button", "ファイルからさがす"))
            chooser = wait_for("the chooser", lambda: next((w for w in shown_children(app) if role_of(w) == "dialog"), None))
            # Each set's button is read out as its title and the counts it
            # fills; the copy here is told from the game's own set of the
            # same title by whose it is.
            set_title = read_title(card_set) + "（この フォルダの）"
            press(wait_for(f"the button of {set_title}",
                           lambda: find(chooser, "push button", lambda n: n.startswith(set_title + "、"))))
            wait_for("the chooser to close", lambda: not any(role_of(w) == "dialog" for w in shown_children(app)))

            eight = named(title, "radio button", "8まい")
            if not checked(eight):
                raise Failure("8まい is not the checked radio button")
            press(named(title, "radio button", COUNT_NAME))
            wait_for(f"{COUNT_NAME} checked", lambda: checked(named(title, "radio button", COUNT_NAME)))
            if checked(eight):
                raise Failure("8まい stayed checked")

            press(named(title, "push button", "スタート"))
            window = wait_for("the board", lambda: next(
                (w for w in shown_children(app) if find(w, "push button", lambda n: n.endswith("　スタート"))), None))
            board = Board(window)
            wait_for(f"{COUNT} cards", lambda: len(board.cards()) == COUNT)
            board.dump("board open, the set face up")
            clock = find(window, "label", lambda n: n.startswith("とけい　"))
            if clock is None or clock.queryValue().currentValue != 0:
                raise Failure("no clock at 0 seconds")

            press(find(window, "push button", lambda n: n.endswith("　スタート")))
            wait_for("every card face down", lambda: all(face == FACE_DOWN for _, face in board.cards().values()))
            board.dump("dealt")
            play(board, pairs)

            cheer = wait_for("the cheer", lambda: named(window, "alert", "やったね！"))
            board.dump("won")
            print(f"won; the cheer is a showing {cheer.getRoleName()}, "
                  f"the clock says {clock.queryValue().currentValue:.0f} seconds")

            press(named(window, "push button", "もどる"))
            press(named(title, "push button", "おわり"))
            if game.wait(timeout=TIMEOUT) != 0:
                raise Failure("the game did not end well")
            return 0
        except Failure as failure:
            if board:
                board.dump("when it failed")
            print(f"FAIL: {failure}")
            return 1
        finally:
            if game.poll() is None:
                game.kill()


if __name__ == "__main__":
    sys.exit(main())
