#!/usr/bin/python3
"""Plays a whole game of ヌモリカ by keys alone, the way a blind child does
with the screen reader Orca, and by ear: what each card shows, whether a
turn made a pair, the win and the set read are learnt only from what Orca
speaks. Run inside tests/system/accessibility/with_atspi.sh:

    play_by_ear_with_orca.py NUMORIKA RUN_ORCA CARD_SET_FILE [PLAYERS [aloud]]

Alone, the help is heard line by line first. With PLAYERS 2, two play, chosen by keys on the title window, and each miss
must be followed by whose turn it is now. Aloud, Orca speaks through
espeak-ng, the sound server is recorded, and the test fails when nothing
audible came out while Orca said it spoke.

Starts, in the session with_atspi.sh made, a private sound server with a
null sink, the window manager openbox and Orca (through RUN_ORCA, which
writes what Orca speaks line by line); then the game with the set. Every
process it starts, and every one that leaves its parent to it (the speech
server daemonises), it stops by its id. Fails when any of them cannot run:
a test that cannot hear Orca has not passed."""
import os
import re
import sys
import time

from orca_session import Failure, Recording, press, run_in_a_session, start_orca

TAB, SPACE, LEFT, RIGHT, DOWN, ESCAPE = 0xff09, 0x20, 0xff51, 0xff53, 0xff54, 0xff1b
SHIFT_TAB = 0xfe20  # ISO_Left_Tab, what Shift+Tab sends
ANIMALS = ["いぬさん", "ねこさん"]
# Orca says what the game announces as it is, with no role's name before it
# (「通知」, "notification").
NEWS = ""


def read_title(path):
    items = re.split("[、，,]", open(path, "rb").read().decode("cp932"))
    return items[next(i for i, item in enumerate(items) if item in ("end", "ｅｎｄ")) + 1]


class Table:
    """The cards as a listener knows them: where the keyboard is, what each
    card turned so far showed, and which have left."""

    def __init__(self, orca, focus, keys=press):
        self.orca = orca
        self.press = keys
        self.focus = focus
        self.count = 8
        self.known = {}
        self.taken = set()
        # Each card turned: when its key went down, and the news it brought.
        self.turned = []

    def move_to(self, place):
        while self.focus != place:
            mark = self.orca.mark()
            self.press(RIGHT if place > self.focus else LEFT)
            # Face down, or the other card of a pair that has not left yet.
            self.focus = int(self.orca.wait_for(mark, r"^(\d+)まいめ　", "the card the keyboard went to").group(1))

    def turn(self, place, second):
        """Turns the card at place and learns its face from the news. Returns
        how the turn went, for the second card of a turn, and the mark just
        after the news: what the game does once the turned cards have been
        looked at is heard after it."""
        self.move_to(place)
        mark = self.orca.mark()
        self.press(SPACE)
        pressed = time.time()
        outcome = r"。(ざんねん|そろった！)$" if second else r"$"
        said, after = self.orca.wait_for_mark(mark, rf"^{NEWS}{place}まいめ　(.+?){outcome}",
                                              f"the face of card {place}")
        self.known[place] = said.group(1)
        self.turned.append((pressed, said.group(0)[len(NEWS):], second))
        return (said.group(2) if second else None), after

    def waiting(self):
        return [p for p in range(1, self.count + 1) if p not in self.taken]

    def partner(self, place, pairs):
        """A card known to pair with the one at place, if any."""
        return next((p for p in self.waiting() if p != place and p in self.known
                     and pairs[self.known[p]] == pairs[self.known[place]]), None)

    def hear(self, since, pattern, what):
        """Waits for news since the mark the turn gave."""
        return self.orca.wait_for(since, pattern, what)

    def first_to_turn(self, pairs):
        """A card of a pair already seen, or else one never turned."""
        seen = next((p for p in self.waiting() if p in self.known and self.partner(p, pairs)), None)
        return seen or next(p for p in self.waiting() if p not in self.known)

    def second_to_turn(self, pairs, first):
        return self.partner(first, pairs) or next(p for p in self.waiting() if p not in self.known and p != first)


def play(table, pairs, players):
    """The whole game by ear; pairs tells which two faces belong together."""
    misses = found = 0
    while table.waiting():
        first = table.first_to_turn(pairs)
        table.turn(first, second=False)
        second = table.second_to_turn(pairs, first)
        outcome, after_news = table.turn(second, second=True)
        if (outcome == "そろった！") != (pairs[table.known[first]] == pairs[table.known[second]]):
            raise Failure(f"cards {first} and {second}: the news said {outcome}")
        if outcome == "そろった！":
            # The keyboard stays at the second card's place as the pair
            # leaves: the arrows go on from there.
            found += 1
            table.taken |= {first, second}
            time.sleep(0.6)  # the pair leaves the table
        else:
            misses += 1
            if players > 1:
                next_player = ANIMALS[misses % players]
                table.hear(after_news, rf"^{NEWS}つぎは　{next_player}$", f"that it is {next_player}'s turn")
            time.sleep(1.2)  # the two cards turn back
    return found, misses


def tab_to(orca, key, name):
    mark = orca.mark()
    press(key)
    orca.wait_for(mark, rf"^{name}", name)


def choose_players(orca, players):
    """From スタート on the title window, by keys: to 「ひとりで」, an arrow to
    the number of players, and back to スタート."""
    for stop in ("おわり", "ヘルプ", "ひとりで"):
        tab_to(orca, TAB, stop)
    captions = ["ひとりで", "ふたりで", "さんにんで", "よにんで"]
    for caption in captions[1:players]:
        tab_to(orca, RIGHT, caption)
    for stop in ("ヘルプ", "おわり", "スタート"):
        tab_to(orca, SHIFT_TAB, stop)


def hear_the_help(orca):
    """From スタート on the title window, by keys: the help opened, each of
    its kana lines heard by the down arrow, the keys among them, and closed
    with Esc, back to スタート."""
    for stop in ("おわり", "ヘルプ"):
        tab_to(orca, TAB, stop)
    mark = orca.mark()
    press(SPACE)
    heard = [orca.wait_for(mark, r"^(「ファイルからさがす」.*)", "the help's first line").group(1)]
    while not heard[-1].startswith("エスケープ"):
        mark = orca.mark()
        press(DOWN)
        heard.append(orca.wait_for(mark, r"^(\S.*)", f"the help's line {len(heard) + 1}").group(1))
    for key in ("スペース", "R：", "S：", "T："):
        if not any(key in line for line in heard):
            raise Failure(f"the help never said {key}: {heard}")
    tab_to(orca, ESCAPE, "ヘルプ")
    for stop in ("おわり", "スタート"):
        tab_to(orca, SHIFT_TAB, stop)


def open_the_board_and_deal(orca, keys, deal_button):
    """From スタート on the title window: the board opened and dealt by
    keys; returns the card the keyboard is at then."""
    mark = orca.mark()
    keys(SPACE)
    orca.wait_for(mark, deal_button, "the board's deal button")
    mark = orca.mark()
    keys(SPACE)
    return int(orca.wait_for(mark, r"^(\d+)まいめ　うら", "the first card face down").group(1))


def turn_off_the_games_voice():
    """The faces are learnt from what Orca speaks: the game's own voice,
    which says them instead while it is on, is turned off as a player turns
    it off, in what the game remembers."""
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "numorika")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "numorika.ini"), "w", encoding="utf-8") as remembered:
        remembered.write("[board]\nreadAloud=false\n")


def play_a_game(session, numorika, card_set, players, orca, keys=press):
    """Starts the game with card_set in session, where orca listens, and
    plays it by keys (typed by keys) and ear to the win. Returns the table
    as the game left it."""
    title = read_title(card_set)
    items = re.split("[、，,]", open(card_set, "rb").read().decode("cp932"))
    pairs = {item: i // 2 for i, item in enumerate(items[:8])}
    turn_off_the_games_voice()
    mark = orca.mark()
    session.start("numorika", [numorika, card_set], cwd=session.scratch)
    orca.wait_for(mark, rf"^{NEWS}{re.escape(title)} の カードに したよ$", "the set read")
    orca.wait_for(mark, r"ファイルからさがす", "the title window's first button")
    for stop in ("8まい", "スタート"):
        tab_to(orca, TAB, stop)
    if players > 1:
        choose_players(orca, players)
    else:
        hear_the_help(orca)
    focus = open_the_board_and_deal(orca, press, rf"^{re.escape(title)}　スタート")
    mark = orca.mark()
    table = Table(orca, focus, keys)
    found, misses = play(table, pairs, players)
    seconds = orca.wait_for(mark, rf"^{NEWS}やったね！　(\d+)びょう$", "the win").group(1)
    print(f"won by ear: {found} pairs, {misses} misses, {seconds} seconds")
    return table


def main():
    numorika, run_orca, card_set = map(os.path.abspath, sys.argv[1:4])
    players = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    aloud = sys.argv[5:6] == ["aloud"]

    def test(session):
        orca = start_orca(session, run_orca, aloud)
        recording = Recording(session) if aloud else None
        play_a_game(session, numorika, card_set, players, orca)
        if recording:
            orca.wait_until_quiet(2)
            recording.stop()
            recording.check_audible(orca.listen())
            print(f"heard on the sound server: loudest {recording.loudest():.2f} of full scale")
        print("Orca said:", *orca.listen(), sep="\n  ")

    return run_in_a_session(test, ["parecord"] if aloud else [])


if __name__ == "__main__":
    sys.exit(main())
