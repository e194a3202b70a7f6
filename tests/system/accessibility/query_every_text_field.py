#!/usr/bin/python3
"""Asks every text field of ヌモリカ every question a screen reader asks of
its text, through AT-SPI, with a time limit on each answer: the character,
word, sentence and line at, before and after every offset, with Japanese,
mixed and empty text. A question that finds no answer in time has hung the
game, and fails the test. Run inside tests/system/accessibility/with_atspi.sh:

    query_every_text_field.py NUMORIKA

The fields are those of the card-set editor (the set's title, the cards of
a pair added, and the rows it keeps hidden for more pairs) and the players' names on the title window, with four
players chosen. Exits 77 (skipped) when pyatspi is not installed."""
import subprocess
import sys
import tempfile

from play_by_screen_reader import Failure, find, named, press, pyatspi, shown_children, wait_for

# Time for one answer: a field answers in milliseconds, a hung game never.
ANSWER_MS = 3000
TEXTS = ["くだもの の なまえ", "ねこ cat、2ひき。いぬ dog！ ＡＢ", ""]
BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}


def text_fields(window):
    """The fields of window a screen reader's user can type in, shown or
    kept for later (as the editor keeps rows for more pairs)."""
    fields = []
    for child in window:
        if child is None:
            continue
        if child.getState().contains(pyatspi.STATE_EDITABLE) and "Text" in pyatspi.listInterfaces(child):
            fields.append(child)
        fields += text_fields(child)
    return fields


def ask(field, text, question, call):
    try:
        return call()
    except Exception as error:  # a GLib timeout, or the game gone
        raise Failure(f"'{field.name}' holding '{text}' did not answer {question}: {error}")


def typable(field):
    state = field.getState()
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_ENABLED)


def ask_everything(field, text):
    """Every question at every offset; checks the answers a hang would
    otherwise hide: each range lies in the text and holds what it says.
    A field that cannot be typed in is asked with what it holds."""
    if typable(field):
        field.queryEditableText().setTextContents(text)
    else:
        text = field.queryText().getText(0, -1)
    queries = field.queryText()
    # A player's name is kept short: it holds the start of a long text.
    held = ask(field, text, "its text", lambda: queries.getText(0, -1))
    if not text.startswith(held) or (text and not held):
        raise Failure(f"'{field.name}' holds '{held}' after '{text}' was set")
    text = held
    for offset in range(-1, len(text) + 2):
        for name, boundary in BOUNDARIES.items():
            for side, call in (("before", queries.getTextBeforeOffset), ("at", queries.getTextAtOffset),
                               ("after", queries.getTextAfterOffset)):
                question = f"the {name} {side} offset {offset}"
                answer, start, end = ask(field, text, question, lambda: call(offset, boundary))
                check_range(field, text, question, answer, start, end)


def check_range(field, text, question, answer, start, end):
    if answer and (not 0 <= start < end <= len(text) or text[start:end] != answer):
        raise Failure(f"'{field.name}' with '{text}': {question} is '{answer}' at {start}..{end}")


def ask_every_field(window, what):
    fields = text_fields(window)
    if not fields:
        raise Failure(f"no text field on {what}")
    for field in fields:
        for text in TEXTS:
            ask_everything(field, text)
    print(f"{what}: {len(fields)} fields answered every question")


def started(numorika, args, scratch):
    game = subprocess.Popen([numorika, *args], cwd=scratch)
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("the game on the AT-SPI desktop",
                   lambda: next((a for a in desktop if a is not None and a.name == "numorika"), None))
    return game, app


def stopped(game):
    if game.poll() is None:
        game.kill()
    game.wait()


def main():
    numorika = sys.argv[1]
    pyatspi.setTimeout(ANSWER_MS, ANSWER_MS)
    with tempfile.TemporaryDirectory() as scratch:
        game, app = started(numorika, ["--edit"], scratch)
        try:
            editor = wait_for("the editor", lambda: next(iter(shown_children(app)), None))
            press(wait_for("the button adding a pair",
                           lambda: find(editor, "push button", lambda n: n.startswith("ペアを ふやす"))))
            wait_for("the title and a pair's cards", lambda: len([f for f in text_fields(editor) if typable(f)]) == 3)
            ask_every_field(editor, "the card-set editor")
        except Failure as failure:
            print(f"FAIL: {failure}")
            return 1
        finally:
            stopped(game)

        game, app = started(numorika, [], scratch)
        try:
            title = wait_for("the title window", lambda: next(
                (w for w in shown_children(app) if named(w, "push button", "ファイルからさがす")), None))
            press(named(title, "radio button", "よにんで"))
            wait_for("four name fields", lambda: len(text_fields(title)) == 4)
            ask_every_field(title, "the title window")
            press(named(title, "push button", "おわり"))
            return 0
        except Failure as failure:
            print(f"FAIL: {failure}")
            return 1
        finally:
            stopped(game)


if __name__ == "__main__":
    sys.exit(main())
