#!/usr/bin/python3
"""Plays a game of two by keys at a child's pace (each key 2.5 s after the
last) with the game's own voice reading aloud, as a blind child plays with
「よみあげ」 on and the screen reader Orca running. Run inside
tests/system/accessibility/with_atspi.sh:

    play_at_a_childs_pace_with_the_games_voice.py NUMORIKA RUN_ORCA CARD_SET_FILE [TIMINGS_FILE]

Orca tells where the keyboard is; the faces, how each turn went, whose
turn it is, the win and the result are learnt only from what the game's
voice says, as the game writes it down when asked (numorika.voice: the
words as they begin and end). Fails when the voice left any words
unfinished, when a turn's news did not follow its cards in order (the
face, 「そろった！」 or 「ざんねん」, whose turn), when the win was not
followed by the result, or when nothing audible came out of the game's
sink on the sound server. Prints, and writes to TIMINGS_FILE when given,
how long after its Space a face began, and how long after the second
card's Space the turn's news ended."""
import os
import re
import sys
import time
from datetime import datetime

from orca_session import GAME_SINK, TIMEOUT, Failure, Recording, run_in_a_session, start_orca
from play_at_a_childs_pace_with_orca import PACE, ChildsKeys, report_timings
from play_by_ear_with_orca import SPACE, choose_players, open_the_board_and_deal, play, tab_to
from play_by_ear_with_orca import Table as OrcasTable

PLAYERS = 2
# "2026-12-14T03:40:01.123 numorika.voice: begins いぬ"
SAID = re.compile(r"^(\S+) numorika\.voice: (begins|ends) (.*)$")
OUTCOME = re.compile(r"^(そろった！|ざんねん)$")
# A face: any words but the game's news.
FACE = r"^(?!つぎは|そろった！|ざんねん|やったね)"


class GameVoice:
    """What the game's voice has said, read from the game's output as it
    grows: each words with when they began and when they ended."""

    def __init__(self, log):
        self.log = log
        self.said = []

    def listen(self):
        said, begun = [], {}
        if os.path.exists(self.log):
            with open(self.log, encoding="utf-8", errors="replace") as lines:
                for line in lines:
                    found = SAID.match(line.rstrip("\n"))
                    if not found:
                        continue
                    when = datetime.fromisoformat(found.group(1)).timestamp()
                    words = found.group(3)
                    if found.group(2) == "begins":
                        begun[words] = len(said)
                        said.append({"words": words, "begun": when, "ended": None})
                    elif words in begun:
                        said[begun.pop(words)]["ended"] = when
        self.said = said
        return said

    def mark(self):
        return len(self.listen())

    def wait_for(self, since, pattern, what):
        """The first words begun since the mark that match pattern, and
        their place."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            for place, said in enumerate(self.listen()[since:], since):
                if re.search(pattern, said["words"]):
                    return said, place
            time.sleep(0.05)
        raise Failure(f"the game's voice never said {what}; it said since: "
                      f"{[said['words'] for said in self.said[since:]]}")


    def wait_until_done(self):
        """Waits till the voice has ended all the words it began."""
        deadline = time.monotonic() + TIMEOUT
        while any(said["ended"] is None for said in self.listen()):
            if time.monotonic() > deadline:
                return  # what was left unfinished is told by the checks
            time.sleep(0.1)


class Table(OrcasTable):
    """The cards as the child knows them: where the keyboard is from Orca,
    each face and each turn's news from the game's voice."""

    def __init__(self, orca, voice, focus, keys):
        super().__init__(orca, focus, keys)
        self.voice = voice

    def turn(self, place, second):
        """Turns the card at place; returns its face, how the turn went (for
        a second card) and the voice's mark after the news."""
        self.move_to(place)
        mark = self.voice.mark()
        self.press(SPACE)
        pressed = time.time()
        face, at = self.voice.wait_for(mark, FACE, f"the face of card {place}")
        self.known[place] = face["words"]
        outcome = None
        if second:
            news, at = self.voice.wait_for(at + 1, OUTCOME.pattern, f"how the turn of card {place} went")
            outcome = news["words"]
        self.turned.append((pressed, face, second))
        return outcome, at + 1

    def hear(self, since, pattern, what):
        return self.voice.wait_for(since, pattern, what)


def spoken_pairs(card_set):
    """Which pair each card's words belong to."""
    items = re.split("[、，,]", open(card_set, "rb").read().decode("cp932"))
    return {item: i // 2 for i, item in enumerate(items[:16])}


def turn_on_the_games_voice():
    """「よみあげ」 on, in what the game remembers, as a player leaves it."""
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "numorika")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "numorika.ini"), "w", encoding="utf-8") as remembered:
        remembered.write("[board]\nreadAloud=true\n")


def check_in_order_and_whole(said):
    """Every words begun were ended, none begun before the last ended, and
    after each turn's outcome of a miss comes whose turn it is."""
    unfinished = [s["words"] for s in said if s["ended"] is None]
    if unfinished:
        raise Failure(f"the voice never finished: {unfinished}")
    for before, after in zip(said, said[1:]):
        if after["begun"] < before["ended"]:
            raise Failure(f"{after['words']} began over {before['words']}")
    words = [s["words"] for s in said]
    for place, news in enumerate(words):
        if news == "ざんねん" and not words[place + 1].startswith("つぎは"):
            raise Failure(f"a miss not followed by whose turn it is: {words[place:place + 3]}")
    win = next((place for place, news in enumerate(words) if news.startswith("やったね！")), None)
    if win is None or win + 1 >= len(words):
        raise Failure(f"the win and its result were not said: {words[-4:]}")


def timings(table, said):
    """Seconds from each first card's Space to its face begun, and from
    each second card's Space to the end of that turn's news (how it went,
    and whose turn it is now; the win and the result after the last)."""
    face, turn = [], []
    presses = [pressed for pressed, _, _ in table.turned] + [float("inf")]
    for (pressed, spoken, second), following in zip(table.turned, presses[1:]):
        if not second:
            face.append(spoken["begun"] - pressed)
            continue
        news = [s for s in said if pressed <= s["begun"] < following and s["ended"]
                and (OUTCOME.match(s["words"]) or s["words"].startswith("つぎは"))]
        if news:
            turn.append(max(s["ended"] for s in news) - pressed)
    turns = sum(1 for _, _, second in table.turned if second)
    return (face, len(table.turned) - turns), (turn, turns)


def play_a_game(session, numorika, card_set, orca, voice, keys):
    """Starts the game with its voice on and plays it by keys and ear to the
    win, hearing the voice through voice; returns the table."""
    env = dict(os.environ, QT_LOGGING_RULES="numorika.voice.debug=true",
               QT_MESSAGE_PATTERN="%{time yyyy-MM-ddTHH:mm:ss.zzz} %{category}: %{message}")
    turn_on_the_games_voice()
    mark = orca.mark()
    session.start("numorika", [numorika, card_set], cwd=session.scratch, env=env)
    orca.wait_for(mark, r"ファイルからさがす", "the title window's first button")
    for stop in ("8まい", "スタート"):
        tab_to(orca, 0xff09, stop)
    choose_players(orca, PLAYERS)
    focus = open_the_board_and_deal(orca, keys, r"スタート")
    table = Table(orca, voice, focus, keys)
    _, misses = play(table, spoken_pairs(card_set), PLAYERS)
    win, at = voice.wait_for(0, r"^やったね！", "the win")
    voice.wait_for(at + 1, r".", "the result after the win")
    print(f"won by ear with the game's voice: {misses} misses; {win['words']}")
    return table


def main():
    numorika, run_orca, card_set = map(os.path.abspath, sys.argv[1:4])
    timings_file = sys.argv[4] if len(sys.argv) > 4 else None
    voices = []

    def test(session):
        orca = start_orca(session, run_orca)
        recording = Recording(session, GAME_SINK)
        voices.append(GameVoice(session.log("numorika")))
        table = play_a_game(session, numorika, card_set, orca, voices[0], ChildsKeys(PACE))
        voices[0].wait_until_done()
        recording.stop()
        said = voices[0].listen()
        if recording.loudest() < 0.05:
            raise Failure(f"nothing audible from the game (loudest {recording.loudest():.3f})")
        report_timings(PACE, *timings(table, said), timings_file)
        check_in_order_and_whole(said)
        tell_what_the_voice_said()

    def tell_what_the_voice_said():
        for voice in voices:
            print("the game's voice said:", *(s["words"] for s in voice.listen()), sep="\n  ")

    return run_in_a_session(test, ["parecord"], ("orca", "numorika"), tell_what_the_voice_said)


if __name__ == "__main__":
    sys.exit(main())
