#!/usr/bin/python3
"""Makes a card set in the card-set editor by keys alone, the way a blind
teacher does with the screen reader Orca, and listens: a title and three
pairs typed, one pair more added and removed, the set saved under a name.
Run inside tests/system/accessibility/with_atspi.sh:

    make_a_set_by_ear_with_orca.py NUMORIKA RUN_ORCA

Each move to a card must be heard by its pair and side (「2くみめ　みぎ」),
a card's text, gone back to, whole and once; the removal and the save's
outcome must be said, and so must the counts the set fills and its warning
as they change. The words are typed by xdotool, which hands the
editor the kana as a keyboard's keys would, and each is seen whole in its
field (through AT-SPI) before the teacher moves on. Orca runs as in the game's
other Orca tests (orca_session.py); what it says is read from its log."""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import play_by_screen_reader as atspi
from orca_session import Failure, run_in_a_session, start_orca

TITLE = "くだもの"
PAIRS = [("りんご", "apple"), ("みかん", "orange"), ("ぶどう", "grape")]
SIDES = ["ひだり", "みぎ"]
FILE_NAME = "kudamono"
# How long Orca is quiet before the next key, as a listener waits for it.
LISTENING_SECONDS = 0.5
# How long typed text may take to show in its field, and how often a word
# that did not arrive whole is typed again.
TYPED_SECONDS = 5
TYPINGS = 3


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def focused_field(acc):
    """The text field under acc that has the keyboard, if one shows."""
    for child in atspi.shown_children(acc):
        try:
            if child.getRoleName() == "text" and child.getState().contains(pyatspi.STATE_FOCUSED):
                return child
        except GLib.GError:  # gone between two questions
            continue
        inner = focused_field(child)
        if inner:
            return inner
    return None


def text_of(field):
    try:
        return field.queryText().getText(0, -1)
    except GLib.GError:
        return None


class Teacher:
    """Keys pressed once Orca has said what it had to say, and what Orca
    said for each."""

    def __init__(self, orca, editor):
        self.orca = orca
        self.editor = editor

    def key(self, key):
        self.orca.wait_until_quiet(LISTENING_SECONDS)
        mark = self.orca.mark()
        xdotool("key", key)
        return mark

    def type(self, text):
        """Types text into the field that has the keyboard, and sees it
        there. Now and then a key xdotool types while Orca is still busy
        with the field just reached never arrives in the field (seen only
        under AddressSanitizer, where the game answers Orca slowly): a
        teacher who hears a letter missing types the word again, and so
        does this test, saying so."""
        field = focused_field(self.editor)
        if field is None:
            raise Failure(f"no field had the keyboard to type 「{text}」 in")
        held = None
        for typing in range(TYPINGS):
            self.orca.wait_until_quiet(LISTENING_SECONDS)
            if typing:
                print(f"typed 「{text}」 again: the field held 「{held}」")
                xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "60", text)
            deadline = time.monotonic() + TYPED_SECONDS
            while (held := text_of(field)) != text and time.monotonic() < deadline:
                time.sleep(0.05)
            if held == text:
                return
        raise Failure(f"「{text}」 typed {TYPINGS} times never arrived whole: the field holds 「{held}」")

    def said_after(self, mark):
        """All Orca said since the mark, once it has fallen quiet."""
        self.orca.wait_until_quiet(LISTENING_SECONDS)
        return self.orca.listen()[mark:]

    def to_card(self, key, pair, side, text=None):
        """Moves by key to a card, which must be heard by its pair and side,
        and its text, if it has one, whole and once."""
        mark = self.key(key)
        name = f"{pair + 1}くみめ\u3000{SIDES[side]}"
        self.orca.wait_for(mark, rf"^{name}\b", f"「{name}」 after {key}")
        said = self.said_after(mark)
        if text is not None:
            heard = [words for words in said if text in words]
            if heard != [text]:
                raise Failure(f"「{text}」 at {name} was not heard whole and once: Orca said {said}")
        print(f"{key}: {said}")


def make_the_set(teacher):
    teacher.type(TITLE)
    for pair, cards in enumerate(PAIRS):
        teacher.to_card("ctrl+Return", pair, 0)
        teacher.type(cards[0])
        teacher.to_card("Tab", pair, 1)
        teacher.type(cards[1])
    # Back through every card typed: each heard with its text.
    for pair in reversed(range(len(PAIRS))):
        for side in reversed(range(2)):
            if (pair, side) != (len(PAIRS) - 1, 1):
                teacher.to_card("shift+Tab", pair, side, PAIRS[pair][side])
    teacher.to_card("Tab", 0, 1, PAIRS[0][1])


def add_and_remove_a_pair(teacher):
    """A fourth pair lets the set be played with 8 cards, and taken away
    again it cannot be played: both are said, with the removal."""
    mark = teacher.orca.mark()
    teacher.to_card("ctrl+Return", 1, 0)
    teacher.orca.wait_for(mark, r"^ペアが 4くみ: 8まいで あそべます", "the count the set now fills, in ASCII digits")
    teacher.type("けす")
    mark = teacher.key("ctrl+Delete")
    _, after = teacher.orca.wait_for_mark(mark, r"^2くみめの ペア「けす」を けしました", "the removal of the pair")
    teacher.orca.wait_for(after, r"^ペアが 4くみ ないと、どの まいすうでも あそべません", "the set's warning")


def save(teacher, scratch):
    teacher.key("ctrl+s")
    teacher.orca.wait_for(0, r"File name", "the save dialog")
    teacher.type(FILE_NAME)
    mark = teacher.key("Return")
    teacher.orca.wait_for(mark, r"^ほぞんしました", "the set saved")
    saved = [os.path.join(folder, name) for folder, _, names in os.walk(scratch)
             for name in names if name.startswith(FILE_NAME)]
    if len(saved) != 1:
        raise Failure(f"the set was not saved once under {FILE_NAME}: {saved}")
    items = re.split("[,、]", open(saved[0], "rb").read().decode("cp932"))
    expected = [card for cards in PAIRS for card in cards] + ["end", TITLE]
    if items[:len(expected)] != expected:
        raise Failure(f"the file holds {items}, not {expected}")
    print(f"saved {saved[0]}: {items}")


def make_and_save(session, orca, numorika):
    game = session.start("editor", [numorika, "--edit"], cwd=session.scratch,
                         env=dict(os.environ, XDG_DATA_HOME=os.path.join(session.scratch, "data")))
    orca.wait_for(0, r"^だいめい", "the title field as the editor opens")
    desktop = pyatspi.Registry.getDesktop(0)
    try:
        editor = atspi.wait_for("the editor on the AT-SPI desktop", lambda: next(
            (app for app in desktop if app is not None and app.get_process_id() == game.pid), None))
    except atspi.Failure as failure:
        raise Failure(str(failure)) from failure
    teacher = Teacher(orca, editor)
    make_the_set(teacher)
    add_and_remove_a_pair(teacher)
    save(teacher, session.scratch)


def main():
    numorika, run_orca = map(os.path.abspath, sys.argv[1:3])
    return run_in_a_session(lambda session: make_and_save(session, start_orca(session, run_orca), numorika),
                            ("xdotool",), ("orca", "editor"))


if __name__ == "__main__":
    sys.exit(main())
