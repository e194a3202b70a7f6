#!/usr/bin/python3
"""Moves by word through a field of Japanese text with the screen reader
Orca, as its user does with Ctrl+Left and Ctrl+Right, and listens: after
each move Orca must say the word the caret went over, and the game must go
on answering. Run inside tests/system/accessibility/with_atspi.sh:

    move_by_word_with_orca.py NUMORIKA RUN_ORCA

The fields are the card-set editor's だいめい (a new set, in a scratch
folder: nothing is saved) and the first player's name on the title window,
with two players chosen. Each is given 「くだもの の なまえ」 through AT-SPI
(typing Japanese takes an input method). The caret goes to the end by End,
and word by word to the start and a step beyond with Ctrl held down; then
from the start by Home to the end the same way. Orca asks the game for the
words around the caret at each move, at the ends too: a question the game
cannot answer freezes it, and Orca with it, so each move must be heard, and
afterwards the game must answer at once and not keep a processor busy."""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

from orca_session import Failure, Session, missing_tool, start_orca
import play_by_screen_reader as atspi

TEXT = "くだもの の なまえ"
# Where the caret stops moving by word through TEXT, as the field moves it.
WORD_STARTS = [0, 5, 7, len(TEXT)]
# The key that takes the caret to each end of TEXT.
END_KEYS = {0: "Home", len(TEXT): "End"}
# Time for an answer over AT-SPI: the game answers in milliseconds, a
# frozen game never.
ANSWER_MS = 3000
# How long the game is watched, once all is said, for a thread that spins
# on; an idle game uses a small share of that.
IDLE_SECONDS = 3
BUSY_SHARE = 0.5
# How long Orca is quiet before the next key, as a listener waits for it.
LISTENING_SECONDS = 0.5


def xdotool(*args):
    """Keys pressed on the X server, as a keyboard presses them."""
    subprocess.run(["xdotool", *args], check=True)


def when_quiet(orca, *args):
    """Keys pressed once Orca has said what it had to say."""
    orca.wait_until_quiet(LISTENING_SECONDS)
    xdotool(*args)


def answered(what, call):
    try:
        return call()
    except Exception as error:  # a GLib timeout: the game does not answer
        raise Failure(f"the game did not answer, within {ANSWER_MS} ms, {what}: {error}")


def caret(field, what):
    """Where the field's caret is. AT-SPI tells a question that found no
    answer in time by a caret at -1."""
    offset = answered(f"where the caret is after {what}", lambda: field.queryText().caretOffset)
    if offset < 0:
        raise Failure(f"the game did not answer, within {ANSWER_MS} ms, where the caret is after {what}")
    return offset


def caret_at(field, offset, what):
    atspi.wait_for(f"the caret at {offset} after {what}", lambda: caret(field, what) == offset)


def heard(orca, field, mark, word, what):
    """Orca said word after what; when it said nothing, whether the game
    froze under it tells which of the two fell silent."""
    try:
        orca.wait_for(mark, rf"^{re.escape(word)}$", f"「{word}」 after {what}")
    except Failure:
        caret(field, f"{what}, while Orca said nothing")
        raise


def by_word(orca, field, key, stops):
    """Holds Ctrl down, as a person does, while key moves the caret from
    the first stop to each next one and once more, past the last; Orca must
    say the word between the caret's last place and its new one. Orca takes
    a move for a move by word only while Ctrl is still down."""
    when_quiet(orca, "keydown", "ctrl")
    try:
        for before, after in zip(stops, stops[1:]):
            mark = orca.mark()
            when_quiet(orca, "key", key)
            caret_at(field, after, f"Ctrl+{key} from {before}")
            word = TEXT[min(before, after):max(before, after)].strip()
            heard(orca, field, mark, word, f"Ctrl+{key} from {before}")
        when_quiet(orca, "key", key)
        caret_at(field, stops[-1], f"Ctrl+{key} at the end it moved to")
    finally:
        xdotool("keyup", "ctrl")


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def still_answering(game, field, name):
    """The game answers at once, and is idle: no thread of it spins on."""
    field.clearCache()  # asks the game, not what AT-SPI remembers
    said = answered("its field's name", lambda: field.name)
    if said != name:
        raise Failure(f"the field is now called '{said}'")
    held = answered("its field's text", lambda: field.queryText().getText(0, -1))
    if held != TEXT:
        raise Failure(f"the field holds '{held}' after moving through it")
    used = cpu_seconds(game.pid)
    time.sleep(IDLE_SECONDS)
    busy = cpu_seconds(game.pid) - used
    if busy > BUSY_SHARE * IDLE_SECONDS:
        raise Failure(f"the game kept busy for {busy:.1f} s of {IDLE_SECONDS} s, idle")


def move_through(orca, game, field, name):
    """Gives the field the keyboard and TEXT, and moves through it."""
    mark = orca.mark()
    answered("a request for the keyboard", lambda: field.queryComponent().grabFocus())
    orca.wait_for(mark, re.escape(name), f"the field {name} taking the keyboard")
    answered("the text to be set", lambda: field.queryEditableText().setTextContents(TEXT))
    for key, stops in (("Left", WORD_STARTS[::-1]), ("Right", WORD_STARTS)):
        # The caret to the far end and back, so that Orca takes the first
        # move as a fresh one, as after any other key: it then bounds the
        # word by the game's answer, not by where the caret was before.
        for end_key, end in ((END_KEYS[stops[-1]], stops[-1]), (END_KEYS[stops[0]], stops[0])):
            when_quiet(orca, "key", end_key)
            caret_at(field, end, end_key)
        by_word(orca, field, key, stops)
    still_answering(game, field, name)
    print(f"{name}: every word heard both ways, and the game answers")


def started(session, name, numorika, args):
    game = session.start(name, [numorika, *args], cwd=session.scratch)
    desktop = pyatspi.Registry.getDesktop(0)
    app = atspi.wait_for(f"{name} on the AT-SPI desktop", lambda: next(
        (a for a in desktop if a is not None and a.get_process_id() == game.pid), None))
    return game, app


def in_the_editor(orca, session, numorika):
    game, app = started(session, "editor", numorika, ["--edit"])
    editor = atspi.wait_for("the editor", lambda: next(iter(atspi.shown_children(app)), None))
    name = "だいめい"
    move_through(orca, game, atspi.wait_for(name, lambda: atspi.named(editor, "text", name)), name)
    game.kill()
    game.wait()


def on_the_title_window(orca, session, numorika):
    game, app = started(session, "title", numorika, [])
    title = atspi.wait_for("the title window", lambda: next(
        (w for w in atspi.shown_children(app) if atspi.named(w, "push button", "ファイルからさがす")), None))
    atspi.press(atspi.named(title, "radio button", "ふたりで"))
    name = "いぬさんの なまえ"
    move_through(orca, game, atspi.wait_for(name, lambda: atspi.named(title, "text", name)), name)


def main():
    numorika, run_orca = map(os.path.abspath, sys.argv[1:3])
    tool = missing_tool("xdotool")
    if tool:
        print(f"FAIL: no {tool}: install the packages of scripts/debian-packages.txt")
        return 1
    pyatspi.setTimeout(ANSWER_MS, ANSWER_MS)
    with tempfile.TemporaryDirectory() as scratch:
        session = Session(scratch)
        try:
            orca = start_orca(session, run_orca)
            in_the_editor(orca, session, numorika)
            on_the_title_window(orca, session, numorika)
            return 0
        except (Failure, atspi.Failure) as failure:
            print(f"FAIL: {failure}")
            session.print_logs("orca", "editor", "title")
            return 1
        finally:
            session.stop()


if __name__ == "__main__":
    sys.exit(main())
