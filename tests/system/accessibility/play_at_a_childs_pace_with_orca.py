#!/usr/bin/python3
"""Plays a game of two by keys with the screen reader Orca speaking aloud,
in Japanese, with espeak-ng, at a child's pace: each key 2.5 s after the
last. Run inside tests/system/accessibility/with_atspi.sh:

    play_at_a_childs_pace_with_orca.py NUMORIKA RUN_ORCA CARD_SET_FILE [TIMINGS_FILE [PACE]]

Fails when the sound server heard nothing while Orca said it spoke, and
when any turn's result (「…そろった！」, 「…ざんねん」) or whose turn it is
(「つぎは …」) was cut short by the next key, as speech-dispatcher's own
log tells: an utterance the voice finished, or one it was stopped in (or
never came to). Prints, and writes to TIMINGS_FILE when given (not "-"),
how long after its Space a face began to be spoken, and how long after the
second card's Space the turn's news ended. PACE, in seconds, sets another
pace: a slower one lets the turn's news end."""
import os
import re
import statistics
import sys
import time
import unicodedata
from datetime import datetime

from orca_session import Failure, Recording, press, run_in_a_session, start_orca
from play_by_ear_with_orca import play_a_game

PACE = 2.5
# The longest the voice may take to say what Orca has handed on.
VOICE_ENDS_WITHIN = 30
PLAYERS = 2
# "[Mon Dec 14 01:32:26 2026 : 659702] speechd: ..." (microseconds unpadded)
STAMP = re.compile(r"^\[(\w{3} \w{3} +\d+ [\d:]+ \d{4}) : (\d+)\] speechd:\s+(.*)")
SENT = re.compile(r"Command sent to output module: \|<speak>(.*?)</speak>")
# The voice's first sound, and how it ended: played to its end, or cut.
FIRST_SOUND = "speak_queue Sending"
OUTCOMES = {"speak_queue playback thread reporting end.": "whole", "Audio interrupted": "cut"}
# As the game says it, or as speech-dispatcher passes it on (in half-width
# forms: 「！」 as "!").
TURN_NEWS = re.compile(r"そろった[！!]|ざんねん|つぎは")


class ChildsKeys:
    """Presses each key no sooner than pace seconds after the last."""

    def __init__(self, pace):
        self.pace = pace
        self.last = 0.0

    def __call__(self, keysym):
        time.sleep(max(0.0, self.last + self.pace - time.time()))
        press(keysym)
        self.last = time.time()


MARK = re.compile(r'<mark name="([^"]+)"/>([^<]*)')
MARK_PLAYED = re.compile(r"speak_queue reporting index mark \|(.+)\|\.")


class Utterance:
    def __init__(self, ssml, sent):
        self.text = plain(ssml)
        # Orca marks each word; the sound server tells when each mark plays.
        self.words = MARK.findall(ssml)
        self.marks_played = {}
        self.sent = sent
        self.begun = None
        self.ended = None
        self.outcome = "never finished"

    def begins(self, text):
        """When the voice began text within the utterance: the mark of its
        first word, after any role's name Orca said before it; None when the
        voice was stopped before it."""
        for mark, word in self.words:
            if plain(word) and plain(text).startswith(plain(word)):
                return self.marks_played.get(mark)
        return self.begun


def plain(text):
    """Text as Orca gave it, without marks, spaces or the closing full stop,
    full-width forms made half-width as speech-dispatcher makes them."""
    return re.sub(r"\s+", "", re.sub(r"<[^>]*>", "", unicodedata.normalize("NFKC", text))).rstrip(".")


def voiced(log):
    """What speech-dispatcher gave its voice, in order, from its log: each
    utterance's text, when the voice began it, and when and how it ended."""
    said = []
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            stamped = STAMP.match(line)
            if not stamped:
                continue
            when = datetime.strptime(stamped.group(1), "%a %b %d %H:%M:%S %Y").timestamp() \
                + int(stamped.group(2)) / 1e6
            event = stamped.group(3)
            sent = SENT.search(event)
            played = MARK_PLAYED.search(event)
            if sent:
                said.append(Utterance(sent.group(1), when))
            elif said and played:
                said[-1].marks_played.setdefault(played.group(1), when)
            elif said and said[-1].begun is None and event.startswith(FIRST_SOUND):
                said[-1].begun = when
            elif said and said[-1].ended is None and event in OUTCOMES:
                said[-1].ended, said[-1].outcome = when, OUTCOMES[event]
    return said


def all_voiced(log):
    """What speech-dispatcher gave its voice, once the voice has ended the
    last of it: Orca hands on the win and the result at once, and the voice
    goes on speaking them for seconds after."""
    deadline = time.monotonic() + VOICE_ENDS_WITHIN
    said = voiced(log)
    while (not said or said[-1].ended is None) and time.monotonic() < deadline:
        time.sleep(0.2)
        said = voiced(log)
    return said


def check_heard_whole(news, said):
    """Each piece of a turn's news Orca gave was spoken to its end."""
    cut = []
    for text in news:
        outcomes = [u.outcome for u in said if plain(text) in u.text]
        if "whole" not in outcomes:
            cut.append(f"{text} ({', '.join(outcomes) or 'never voiced'})")
    if cut:
        raise Failure("cut short or never heard: " + "; ".join(cut))


def timings(table, said):
    """Seconds from each first card's Space to its face begun (after any
    role's name said before it), and from each
    second card's Space to the end of the last news of that turn (its
    result, and whose turn it is)."""
    face, turn = [], []
    turns = sum(1 for _, _, second in table.turned if second)
    presses = [pressed for pressed, _, _ in table.turned] + [float("inf")]
    for (pressed, news, second), following in zip(table.turned, presses[1:]):
        brought = [u for u in said if pressed <= u.sent < following]
        if not second:
            spoken = next((u for u in brought if plain(news) in u.text and u.begins(news)), None)
            if spoken:
                face.append(spoken.begins(news) - pressed)
            continue
        ends = [u.ended for u in brought if TURN_NEWS.search(u.text) and u.outcome == "whole"]
        if ends:
            turn.append(max(ends) - pressed)
    return (face, len(table.turned) - turns), (turn, turns)


def describe(name, measured):
    """The times measured, of how many there were to measure: those never
    heard, or cut short, have none."""
    seconds, of = measured
    if not seconds:
        return f"{name}: none heard of {of}"
    return (f"{name}: median {statistics.median(seconds):.2f} s, "
            f"max {max(seconds):.2f} s ({len(seconds)} heard of {of})")


def report_timings(pace, face, turn, timings_file):
    """Prints the times measured, and writes them to timings_file if any."""
    report = (f"each key {pace:g} s after the last:\n"
              f"  {describe('Space to the face begun', face)}\n"
              f"  {describe('second card to the turn news ended', turn)}\n")
    print(report, end="")
    if timings_file:
        with open(timings_file, "w") as out:
            out.write(report)


def main():
    numorika, run_orca, card_set = map(os.path.abspath, sys.argv[1:4])
    timings_file = sys.argv[4] if len(sys.argv) > 4 and sys.argv[4] != "-" else None
    pace = float(sys.argv[5]) if len(sys.argv) > 5 else PACE
    heard = []

    def test(session):
        orca = start_orca(session, run_orca, aloud=True)
        heard.append(orca)
        recording = Recording(session)
        table = play_a_game(session, numorika, card_set, PLAYERS, orca, ChildsKeys(pace))
        orca.wait_until_quiet(3)
        said = all_voiced(session.log("speech-dispatcher"))
        recording.stop()
        recording.check_audible(orca.listen())
        report_timings(pace, *timings(table, said), timings_file)
        check_heard_whole([text for text in orca.listen() if TURN_NEWS.search(text)], said)

    def tell_what_orca_said():
        for orca in heard:
            print("Orca said:", *orca.listen()[-40:], sep="\n  ")

    return run_in_a_session(test, ["parecord"], ("orca", "numorika"), tell_what_orca_said)


if __name__ == "__main__":
    sys.exit(main())
