#!/usr/bin/env python3
"""Writes docs/performance.md from the figures bench/run collected.

    report.py RESULTS CORE_BENCHMARKS --runs N --voice-runs N --idle-ms MS --settle-ms MS --sound TEXT --machine TEXT
    report.py RESULTS --voice-only --voice-runs N --sound TEXT --machine TEXT
    report.py RESULTS --words-only --busy N --machine TEXT

RESULTS has one line per run: "KIND NAME name=value ...". Every figure in
the report is a median over the runs of this one invocation.
"""
import argparse
import datetime
import statistics
from collections import defaultdict

START_GOAL = 1.15
# Against the bare window showing Japanese text, the fair floor: any window
# that shows kana pays for its fonts.
TEXT_TIME_GOAL = 1.10
TEXT_MEMORY_GOAL = 1.15
WORDS_READY_GOAL_MS = 1000.0
FRAME_MS = 16.0
CLOCK_GOAL_PCT = 1.0
FIRST_WORDS_GOAL_MS = 100.0


def read_results(path):
    runs = defaultdict(list)
    for line in open(path, encoding="utf-8"):
        kind, name, *pairs = line.split()
        if pairs:
            runs[(kind, name)].append({k: float(v) for k, v in (p.split("=") for p in pairs)})
    return runs


class Figures:
    def __init__(self, runs):
        self.runs = runs

    def median(self, kind, name, key):
        return statistics.median(run[key] for run in self.runs[(kind, name)])

    def count(self, kind, name):
        return len(self.runs[(kind, name)])


def met(ok):
    return "**met**" if ok else "**not met**"


def mb(kb):
    return f"{kb / 1024:.1f} MB"


STARTUP_ROWS = [("bare Qt window (baseline)", "bare"), ("bare window + Japanese text", "text"),
                ("… and an empty text field", "field"),
                ("ヌモリカ", "game"), ("lmemory (peer)", "lmemory"),
                ("ヌモリカ's title window alone", "title"), ("… and the board's fonts after its first frame", "fonts"),
                ("… and the sound output after its first frame", "sound")]


# Measured once by hand (callgrind and CPU-time marks, not by bench/run): kept
# here so that each run of bench/run writes it again.
STARTUP_PROFILE = """## Where the start-up goes, and what stands in the way

Measured by hand on 2026-12-14 (perf, callgrind, the scheduler's own processor time
that `bench/startup_probe` reads at the map, and smaps); bench/run does not measure these again.

- **The map.** The wall-time gap at the map is work on the game's own threads, not waiting (the
  scheduler's figures, 15 rounds after the changes below): 23.2 ms of processor to the map against
  16.8 ms for the bare window with Japanese text. It is Qt's font database, built before the map
  because a text field lays its text out as it is made (the players' name fields): the bare window
  with text and one empty text field spends 26.0 ms to its map and maps later than the game (29.4
  against 26.7 ms). Two labels build the same database at their first paint, after the map. Moving
  the name fields after the map would only show an empty window sooner, so the game is measured to
  its first frame as well, where every window with kana has paid for its fonts.
- **Fontconfig's first start.** Pointed at a file by `FONTCONFIG_FILE`, fontconfig starts by reading
  it, and then parses every rule file in the system's template folder (42 files here, 21.8 million
  instructions) only to list the rules there, which are not applied and which the game never asks
  for; with the system's own set-up most of them are already read. The game now reads its own file
  into a set-up of its own and makes that fontconfig's current one before Qt's first font (0.2
  million instructions); the title window's processor time to its first frame went from 1.18× the
  bare window with text's to 1.04× (15 rounds: 30.7 against 29.4 ms; the game 29.0 ms).
- **The first frame.** What the title window still spends over the two labels: the dynamic loader
  (more of Qt's functions bound on first call, and libmecab and Qt SVG loaded), FreeType and Qt's
  text drawing for fourteen controls in five sizes of the bold gothic where the labels have two.
- **The word joiners.** The game keeps a card's words whole by setting word joiners (U+2060) between
  the letters where a line must not break. The Noto Sans CJK gothics have no such glyph, so at every
  new letter size Qt asked fontconfig for each of its 15 to 17 fallback fonts in turn before it gave
  up on them: 1.7 million instructions a size, most of the board's first opening. DejaVu Sans, which
  has them, is now in the game's fontconfig set-up: the search ends at the first fallback. The window
  bench's two board openings took 49.6 million instructions with the game's set-up, 41.3 million with
  DejaVu Sans in it, and 34.2 million once the letter-size bar's end was found from the room the faces
  leave (two sizes tried instead of seven). Until this round the bench read the system's set-up, not
  the game's: 99 million, and the 17.8 ms first opening it reported.
- **Memory.** Settled, the sound output adds 5.8 MB (smaps of the title window with and without it):
  Qt Network and the Kerberos, proxy and resolver libraries it links (1.9 MB), linked by Qt
  Multimedia itself and never used by the game; PulseAudio's client (0.8 MB) and the codecs its
  libsndfile links (0.9 MB); Qt Multimedia (0.8 MB); the game's sound module (0.2 MB); and 1.1 MB of
  heap (the cues decoded, the sound thread, the client's buffers). Only playing sound without Qt
  Multimedia or PulseAudio would drop the most of it. With the board's fonts loaded ahead (3.3 MB,
  so that the board opens within a frame), these stand in the way of 1.15× the bare window with
  text; dropping either would slow what a child meets first.
- A teacher's set's words with both cores kept busy by two busy loops (and the other builds): behind the
  game (nice 10, two at a time) 20 of 30 cards' words were made in a minute, the other 10 killed at the
  engine's two-second limit; at the game's priority, two at a time, 8.1 and 9.7 s; four at a time
  5.4 and 6.4 s, the first card's words in 0.6 to 1.0 s. On that busier machine one second was not met: Open
  JTalk takes about 45 ms of processor for a short word (1.3 s for 30 cards), more than two shared cores
  gave in a second; on a quiet machine with two busy loops it is. The bundled sets' words are now
  made when the game is built, and a bundled set's words are ready at once ("Words ready on a busy
  machine").
"""


def startup_profile_section():
    return STARTUP_PROFILE.splitlines() + [""]


def startup_section(f, args):
    s = lambda name, key: f.median("startup", name, key)
    out = ["## Start-up", "",
           "From exec to the first window mapped on the X server (MapNotify on the root window), and to "
           "the first drawing into it (the X server's Damage extension): what a player first sees of the "
           "window's content. The program's own peak resident memory (VmHWM) is read at the map, at the "
           f"first drawing and again {args.settle_ms} ms later, after whatever loads after the first frame. "
           "The last three rows are the game's title window built as the game builds it, with none or "
           "one of what the game loads after its first frame (`bench/title_window`), to weigh each part.", "",
           "| program | runs | to window mapped | × bare | to first frame | × text | peak at map | × bare "
           "| peak at first frame | × text | peak after settling | × text | of it font files |",
           "|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for label, name in STARTUP_ROWS:
        out.append(f"| {label} | {f.count('startup', name)} | {s(name, 'map_ms'):.1f} ms | "
                   f"{s(name, 'map_ms') / s('bare', 'map_ms'):.2f} | {s(name, 'frame_ms'):.1f} ms | "
                   f"{s(name, 'frame_ms') / s('text', 'frame_ms'):.2f} | {mb(s(name, 'map_peak_kb'))} | "
                   f"{s(name, 'map_peak_kb') / s('bare', 'map_peak_kb'):.2f} | {mb(s(name, 'frame_peak_kb'))} | "
                   f"{s(name, 'frame_peak_kb') / s('text', 'frame_peak_kb'):.2f} | {mb(s(name, 'peak_kb'))} | "
                   f"{s(name, 'peak_kb') / s('text', 'peak_kb'):.2f} | {mb(s(name, 'font_kb'))} |")
    time_ratio = s("game", "map_ms") / s("bare", "map_ms")
    frame_ratio = s("game", "frame_ms") / s("text", "frame_ms")
    map_mem_ratio = s("game", "map_peak_kb") / s("bare", "map_peak_kb")
    mem_ratio = s("game", "peak_kb") / s("bare", "peak_kb")
    text_mem = s("text", "peak_kb") - s("bare", "peak_kb")
    game_mem = s("game", "peak_kb") - s("bare", "peak_kb")
    fonts_mem = s("fonts", "peak_kb") - s("title", "peak_kb")
    sound_mem = s("sound", "peak_kb") - s("title", "peak_kb")
    title_mem = s("title", "peak_kb") - s("text", "peak_kb")
    rest_mem = game_mem - text_mem - title_mem - fonts_mem - sound_mem
    out += ["",
            f"- Mapped: {time_ratio:.2f}× the bare program (goal ≤ {START_GOAL}×): {met(time_ratio <= START_GOAL)}. "
            f"Against the bare window with Japanese text, {s('game', 'map_ms') / s('text', 'map_ms'):.2f}×; "
            f"against the same with an empty text field, {s('game', 'map_ms') / s('field', 'map_ms'):.2f}×. "
            f"ヌモリカ is {s('game', 'map_ms') / s('lmemory', 'map_ms'):.2f}× lmemory.",
            f"- First frame: {frame_ratio:.2f}× the bare window with Japanese text (goal ≤ {TEXT_TIME_GOAL}×): "
            f"{met(frame_ratio <= TEXT_TIME_GOAL)}. ヌモリカ is "
            f"{s('game', 'frame_ms') / s('lmemory', 'frame_ms'):.2f}× lmemory, and the bare window with text "
            f"{s('text', 'frame_ms') / s('lmemory', 'frame_ms'):.2f}×.",
            f"- Memory when the title window maps: {map_mem_ratio:.2f}× (goal ≤ {START_GOAL}×): "
            f"{met(map_mem_ratio <= START_GOAL)}; at its first frame "
            f"{s('game', 'frame_peak_kb') / s('text', 'frame_peak_kb'):.2f}× the bare window with text.",
            f"- Memory after settling: {mem_ratio:.2f}× (goal ≤ {START_GOAL}×): {met(mem_ratio <= START_GOAL)}. "
            f"ヌモリカ is {s('game', 'peak_kb') / s('lmemory', 'peak_kb'):.2f}× lmemory.",
            "",
            "### Where the difference goes",
            "",
            f"The game settles at {mb(game_mem)} over the bare window. By the rows above:",
            "",
            f"- {mb(text_mem)}: Japanese text at all (the second baseline: two labels, nothing else): fontconfig's set-up, FreeType and "
            f"HarfBuzz, the glyph caches, and {mb(s('text', 'font_kb'))} of the Noto Sans CJK font files paged "
            "in. Any window that shows kana pays this; only a game without text could avoid it.",
            f"- {mb(title_mem)}: the title window's own controls and their five sizes of bold gothic, over "
            "the two labels.",
            f"- {mb(fonts_mem)}: the board's fonts, loaded after the title's first frame so that the board "
            "opens within a frame (below): the clock's fixed-pitch gothic, another face of the Noto Sans CJK "
            "collection, the cheering's pop face, a font file of its own, and the large sizes of the title's "
            "bold gothic. The board loads them anyway as soon as it opens; this moves the cost earlier, it "
            "adds nothing to a game.",
            f"- {mb(sound_mem)}: the sound output: the module with Qt Multimedia and the libraries it pulls in "
            "(sound, codecs, network), PulseAudio's client, the sound thread, and the game's four cues loaded "
            "in advance. Loading it on the first cue instead would only move it to the first card turned, and "
            "that card's sound would wait for the module; the game hands cues to the sound thread, so only "
            "loading it ahead keeps the first sound on time.",
            f"- {mb(rest_mem)}: the rest (Qt's translations, and what the parts share or add together).",
            "",
            f"The game maps {s('game', 'map_ms') - s('text', 'map_ms'):+.1f} ms after the bare window with "
            "text, but the bare window with text and one empty text field maps "
            f"{s('field', 'map_ms') - s('text', 'map_ms'):+.1f} ms after it: a text field lays its text out "
            "as it is made, so Qt builds its font database (fontconfig's set-up and the fonts it lists) "
            "before the window maps, where two labels build it at their first paint, after the map. The "
            "title window has the players' name fields, so it pays for its fonts before its map, and the "
            "map alone cannot be compared with the labels. To the first frame, which every window with "
            "kana pays for its fonts before, the game takes "
            f"{s('game', 'frame_ms') - s('text', 'frame_ms'):+.1f} ms over the bare window with text. The "
            f"title window alone maps {s('title', 'map_ms') - s('field', 'map_ms'):+.1f} ms after the window "
            "with the field: what the game loads after its first frame does not hold the map back.",
            ""]
    return out


def goals_section(f):
    s = lambda name, key: f.median("startup", name, key)
    w = lambda name, key: f.median("windows", name, key)
    time_ratio = s("game", "map_ms") / s("bare", "map_ms")
    map_mem = s("game", "map_peak_kb") / s("bare", "map_peak_kb")
    mem = s("game", "peak_kb") / s("bare", "peak_kb")
    board, click = w("game", "board_ms"), w("game", "click_ms")
    clock_cost = w("game", "idle_cpu_pct") - w("game", "still_cpu_pct")
    fonts_mem = s("fonts", "peak_kb") - s("title", "peak_kb")
    sound_mem = s("sound", "peak_kb") - s("title", "peak_kb")
    text_time_ratio = s("game", "map_ms") / s("text", "map_ms")
    field_time_ratio = s("game", "map_ms") / s("field", "map_ms")
    frame_ratio = s("game", "frame_ms") / s("text", "frame_ms")
    lmemory_ratio = s("game", "map_ms") / s("lmemory", "map_ms")
    lmemory_frame_ratio = s("game", "frame_ms") / s("lmemory", "frame_ms")
    text_mem = s("game", "peak_kb") / s("text", "peak_kb")
    still_pauses = w("game", "nomotion_pause_cpu_pct")
    words = f.median("words", "teacher", "all_ms") if f.count("words", "teacher") else None
    words_row = ([f"| a teacher's set's words all made ≤ {WORDS_READY_GOAL_MS / 1000:.0f} s, both cores busy | "
                  f"{words / 1000:.2f} s | {met(words <= WORDS_READY_GOAL_MS)} |"] if words is not None else [])
    return ["## Goals", "",
            "| goal | measured | |", "|---|---|---|",
            f"| start-up time ≤ {START_GOAL}× the bare window | {time_ratio:.2f}× | {met(time_ratio <= START_GOAL)}: "
            "a window with text fields pays for its fonts before its map (below) |",
            f"| start-up time ≤ {TEXT_TIME_GOAL}× the bare window with Japanese text | mapped {text_time_ratio:.2f}×; "
            f"first frame {frame_ratio:.2f}× | mapped: {met(text_time_ratio <= TEXT_TIME_GOAL)}, as the labels "
            f"with one text field ({field_time_ratio:.2f}×); first frame: {met(frame_ratio <= TEXT_TIME_GOAL)} |",
            f"| start-up time no slower than lmemory | mapped {lmemory_ratio:.2f}×; first frame "
            f"{lmemory_frame_ratio:.2f}× | {met(lmemory_ratio <= 1.0)}: lmemory draws no Japanese text; the bare "
            f"window with it takes {s('text', 'frame_ms') / s('lmemory', 'frame_ms'):.2f}× lmemory to its first "
            "frame |",
            f"| memory at map ≤ {START_GOAL}× | {map_mem:.2f}× | {met(map_mem <= START_GOAL)}: the font database "
            "and the title window's fonts, before the map |",
            f"| memory after settling ≤ {TEXT_MEMORY_GOAL}× the bare window with Japanese text | {text_mem:.2f}× | "
            f"{met(text_mem <= TEXT_MEMORY_GOAL)}: the sound output ({mb(sound_mem)}) and the board's fonts "
            f"loaded ahead ({mb(fonts_mem)}) |",
            f"| memory after settling ≤ {START_GOAL}× | {mem:.2f}× | {met(mem <= START_GOAL)}: Japanese text "
            f"({mb(s('text', 'peak_kb') - s('bare', 'peak_kb'))}), the sound output ({mb(sound_mem)}) and the "
            f"board's fonts loaded ahead ({mb(fonts_mem)}); see below |",
            f"| start → board ≤ {FRAME_MS:.0f} ms | {board:.1f} ms | {met(board <= FRAME_MS)} |",
            f"| click → face ≤ {FRAME_MS:.0f} ms | {click:.2f} ms | {met(click <= FRAME_MS)} |",
            f"| resize → board painted ≤ {FRAME_MS:.0f} ms | {w('game', 'resize_ms'):.1f} ms | "
            f"{met(w('game', 'resize_ms') <= FRAME_MS)}; the slowest {w('game', 'resize_max_ms'):.1f} ms |",
            f"| pauses burn no processor (the cards' movement off) | {still_pauses:.3f} % | "
            f"{met(still_pauses < 0.5)}; with the movement on, {w('game', 'pause_cpu_pct'):.3f} %: the cards "
            "moving in the pauses |",
            f"| running clock < {CLOCK_GOAL_PCT:.0f} % of a core | {clock_cost:.3f} % | "
            f"{met(clock_cost < CLOCK_GOAL_PCT and w('game', 'idle_cpu_pct') < CLOCK_GOAL_PCT)} |"] + words_row + [
            ""]


# The sets words_bench reads, by the name bench/run records them under.
WORDS_SETS = [("bundled", "a bundled set"), ("teacher", "a teacher's set")]
# A card turned this long after its set is read is heard with its words when
# they begin within the goal for a card's words from the cache.
WORDS_TURNED_AFTER_MS = 1000


def words_section(f, args):
    sets = [(name, label) for name, label in WORDS_SETS if f.count("words", name)]
    if not sets:
        return []
    m = lambda name, key: f.median("words", name, key)
    slowest = lambda name, key: max(run[key] for run in f.runs[("words", name)])
    in_time = lambda name: sum(run["said_ms"] <= FIRST_WORDS_GOAL_MS for run in f.runs[("words", name)])
    row = lambda what, cell: f"| {what} | " + " | ".join(cell(name) for name, _ in sets) + " |"
    return ["## Words ready on a busy machine", "",
            f"`words_bench`, {f.count('words', sets[0][0])} runs of each set, while {args.busy} busy loops of "
            "another program keep every core busy: the game's own sound output (its speech threads running "
            "Open JTalk, at the game's priority, four at a time) with an empty speech cache, as the game is "
            "when a set is read. The bundled set is どうぶつ, its words looked for first where the build made "
            "them (`share/numorika/speech/`); the teacher's set is かんじ (kanji), with no words made ahead, "
            "so that every word is made by the engine. A card's words are ready once the file the game "
            "plays them from is there, looked at every 2 ms; the first card is turned "
            f"{WORDS_TURNED_AFTER_MS} ms after the set is read, and the time is taken until the voice begins "
            "its words (on a private PulseAudio).", "",
            "| | " + " | ".join(f"{label} ({m(name, 'cards'):.0f} cards)" for name, label in sets) + " |",
            "|---|" + "---|" * len(sets),
            row("set read → the first card's words ready", lambda n: f"{m(n, 'first_ms'):.1f} ms"),
            row("set read → the words of the 8 cards a board of 8 deals", lambda n: f"{m(n, 'table_ms'):.0f} ms"),
            row("set read → every card's words ready",
                lambda n: f"{m(n, 'all_ms'):.0f} ms (slowest run: {slowest(n, 'all_ms'):.0f} ms)"),
            row(f"first card turned {WORDS_TURNED_AFTER_MS / 1000:.0f} s after the set is read → its words begin",
                lambda n: f"{m(n, 'said_ms'):.1f} ms (slowest run: {slowest(n, 'said_ms'):.1f} ms)"),
            row(f"… heard with its words within {FIRST_WORDS_GOAL_MS:.0f} ms",
                lambda n: f"{in_time(n)} of {f.count('words', n)} runs"),
            "",
            "The words are made in the order of the set, which is the order a board deals its cards from: the "
            "cards of the smallest board first. A card turned before its words are made is said as soon as they "
            "are, while it is face up; its words are dropped when its turn's pause ends, and by the next card "
            "turned.", ""]


def windows_section(f):
    w = lambda name, key: f.median("windows", name, key)
    board, click = w("game", "board_ms"), w("game", "click_ms")
    return ["## Start to board, and click response", "",
            "Inside one program on the same X server: the start button clicked (a real mouse press and "
            "release through Qt) until the board window's expose event has been handled, that is, the "
            "window is mapped, painted and flushed to the server; and a card clicked until its paint "
            "event has been handled. The baseline does the same with plain widgets: a button that shows "
            "an empty window of the board's size, and a button that changes its own caption. Each run "
            "is a new process, so the board figure is the first, cold opening.", "",
            "| | runs | ヌモリカ | bare Qt | × bare | goal |",
            "|---|---|---|---|---|---|",
            f"| start → board shown | {f.count('windows', 'game')} | {board:.1f} ms | {w('bare', 'board_ms'):.1f} ms | "
            f"{board / w('bare', 'board_ms'):.2f} | ≤ {FRAME_MS:.0f} ms: {met(board <= FRAME_MS)} |",
            f"| the same again, after a game (fonts loaded) | | {w('game', 'board_again_ms'):.1f} ms | | "
            f"{w('game', 'board_again_ms') / w('bare', 'board_ms'):.2f} | ≤ {FRAME_MS:.0f} ms: "
            f"{met(w('game', 'board_again_ms') <= FRAME_MS)} |",
            f"| card click → face painted (median of the game's clicks) | {f.count('windows', 'game')} | "
            f"{click:.2f} ms | {w('bare', 'click_ms'):.2f} ms | {click / w('bare', 'click_ms'):.2f} | "
            f"≤ {FRAME_MS:.0f} ms: {met(click <= FRAME_MS)} |",
            f"| slowest click of a game (median over runs) | | {w('game', 'click_max_ms'):.2f} ms | "
            f"{w('bare', 'click_max_ms'):.2f} ms | {w('game', 'click_max_ms') / w('bare', 'click_max_ms'):.2f} | |",
            "",
            f"The first opening takes {board:.1f} ms, the second {w('game', 'board_again_ms'):.1f} ms: the "
            "board's fonts (the clock's gothic, the cards' large letters, the buttons, the cheering's pop "
            "face) are loaded on the title window's idle time after its first frame, so the board's first "
            "paint only adds the glyphs of the set's own letters. The program reads the game's own fontconfig "
            "set-up, as the game does. Most of the opening is finding the cards' letter size: the largest at "
            "which every face keeps its words whole, and the largest the letter-size bar may reach, each size "
            "tried costing a font engine of its own; the second search starts from the room the faces leave "
            "at the first size and tries two sizes where halving tried seven. The word joiners that keep "
            "words whole are in DejaVu Sans, which the game's set-up holds: the gothics lack them, and "
            "without a font that has them Qt asks fontconfig about each fallback font at every new size. "
            "A control lays its text out once and "
            "keeps it until its text, font or width changes, so a click repaints without shaping again. "
            "The slowest click is one that comes while the sound thread starts its first sound on the "
            "same two cores, or that first draws a new face. The second opening is also when the second "
            "game is played, with the cards' movement off (see Processor time).",
            ""]


def resize_section(f):
    w = lambda name, key: f.median("windows", name, key)
    resize, slowest = w("game", "resize_ms"), w("game", "resize_max_ms")
    return ["## Resizing the board", "",
            "The board open with its twelve cards face up, resized to 1418×958, 1920×1080, 1024×768 and back "
            "to its own 709×479, five rounds in each run: from the new size asked of the X server until the "
            "board's window has been painted and flushed at that size (its expose event, or Qt's update "
            "request, handled). Every control is placed again and every text laid out again in fonts of the "
            "new size. The baseline resizes a plain window of the board's size with one button the same way.", "",
            "| | runs | ヌモリカ | bare Qt | × bare | goal |",
            "|---|---|---|---|---|---|",
            f"| resize → painted (median of a run's resizes) | {f.count('windows', 'game')} | {resize:.1f} ms | "
            f"{w('bare', 'resize_ms'):.1f} ms | {resize / w('bare', 'resize_ms'):.2f} | "
            f"≤ {FRAME_MS:.0f} ms: {met(resize <= FRAME_MS)} |",
            f"| slowest resize of a run (median over runs) | | {slowest:.1f} ms | {w('bare', 'resize_max_ms'):.1f} ms "
            f"| {slowest / w('bare', 'resize_max_ms'):.2f} | |",
            "",
            "The slowest resize of a run is one of the first at a size not seen before, which draws the "
            "letters' glyphs at that size for the first time.",
            ""]


def cpu_section(f, args):
    w = lambda name, key: f.median("windows", name, key)
    clock_cost = w("game", "idle_cpu_pct") - w("game", "still_cpu_pct")
    return ["## Processor time", "",
            "A whole scripted game of 12 cards per run (one miss, then every pair), timed with "
            "getrusage, then a second game on the board opened again with the cards' movement off. The "
            "pauses after a turn are the game's own `SleepingPause`, measured from the second card's face "
            "drawn until the pause's timer fires (the end of the turn, drawn after it, is not counted; the "
            "running clock is); the idle figures are the whole program sitting in its event loop for "
            f"{args.idle_ms} ms, with the board's clock stopped (the board open, before the deal) "
            "and running (just after the deal).", "",
            "| | median | goal |", "|---|---|---|",
            f"| pauses: game thread, % of the pauses' wall time | {w('game', 'pause_cpu_pct'):.3f} % | the cards "
            "move in them |",
            f"| pauses: whole program (sound thread included) | {w('game', 'pause_proc_cpu_pct'):.3f} % | |",
            f"| pauses with the cards' movement off: game thread | {w('game', 'nomotion_pause_cpu_pct'):.3f} % | "
            f"none burnt: {met(w('game', 'nomotion_pause_cpu_pct') < 0.5)} |",
            f"| pauses with the cards' movement off: whole program | "
            f"{w('game', 'nomotion_pause_proc_cpu_pct'):.3f} % | |",
            f"| idle, clock running | {w('game', 'idle_cpu_pct'):.3f} % of one core | |",
            f"| idle, clock stopped | {w('game', 'still_cpu_pct'):.3f} % of one core | |",
            f"| idle, bare Qt window | {w('bare', 'idle_cpu_pct'):.3f} % of one core | |",
            f"| the running clock (running − stopped) | {clock_cost:.3f} % of one core | < {CLOCK_GOAL_PCT:.0f} %: "
            f"{met(clock_cost < CLOCK_GOAL_PCT and w('game', 'idle_cpu_pct') < CLOCK_GOAL_PCT)} |",
            f"| the whole game | {w('game', 'game_cpu_ms'):.1f} ms of processor in {w('game', 'game_wall_ms') / 1000:.2f} s | |",
            f"| the whole game, the cards' movement off | {w('game', 'nomotion_game_cpu_ms'):.1f} ms of processor in "
            f"{w('game', 'nomotion_game_wall_ms') / 1000:.2f} s | |",
            ""]


def voice_section(f, args):
    if not f.count("voice", "game"):
        return ["## Cards read aloud", "", "Not measured: no PulseAudio to hear the words on.", ""]
    v = lambda key: f.median("voice", "game", key)
    heard = all("first_sample_ms" in run and "cue_sample_ms" in run for run in f.runs[("voice", "game")])
    goal = f"≤ {FIRST_WORDS_GOAL_MS:.0f} ms"
    first_rows = ([f"| card clicked → first sound of its words heard, from the cache | {v('first_sample_ms'):.0f} ms "
                   f"(slowest of a run: {v('first_sample_max_ms'):.0f} ms) | {goal}: "
                   f"{met(v('first_sample_ms') <= FIRST_WORDS_GOAL_MS)} |",
                   f"| a cue loud from its first sample played → heard (baseline: the sound path alone) | "
                   f"{v('cue_sample_ms'):.0f} ms (slowest of a run: {v('cue_sample_max_ms'):.0f} ms) | |"]
                  if heard else
                  ["| card clicked → first sound of its words heard, from the cache | not measured: nothing was "
                   f"heard on Qt's audio input from the sink's monitor | {goal}: **not known** |"])
    making, made = v("words_click_ms"), v("made_click_ms")
    return ["## Cards read aloud", "",
            f"{f.count('voice', 'game')} runs of `window_bench voice`: the bundled set かんじ (30 cards, kanji) "
            "read with the cards read aloud and an empty speech cache; a board of 20 opened and played, a click "
            "every 100 ms after the pause of the turn before, while the set's words are made by Open JTalk on "
            "two background threads at a lower priority; then, every word made, as many clicks again (the "
            "baseline, in the same run); then the card cue made silent and card after card clicked, "
            "their words in the cache, listening on the sound server's monitor of its output (Qt's audio input "
            "on a thread of its own, at the sink's rate, 5 ms buffers, so a figure may be up to 5 ms late); "
            "then, as the baseline of that, a cue loud from its first sample played again and again. A sound "
            "is heard at its first sample louder than 2 % of full scale. Whether every word is made is looked "
            "at between clicks, so the time to make them may be up to a pause (0.8 s) late. Meanwhile a 5 ms "
            "timer on the game's thread tells the longest that thread was held from its events.", "",
            "| | median | goal |", "|---|---|---|",
            *first_rows,
            f"| set read → all 30 cards' words made | {v('words_made_s'):.1f} s | a few seconds |",
            f"| card clicked → face painted, while the words are made ({v('words_clicks'):.0f} clicks) | "
            f"{making:.2f} ms (slowest: {v('words_click_max_ms'):.2f} ms) | ≤ {FRAME_MS:.0f} ms: "
            f"{met(making <= FRAME_MS and v('words_click_max_ms') <= FRAME_MS)} |",
            f"| the same once every word is made (baseline) | {made:.2f} ms (slowest: "
            f"{v('made_click_max_ms'):.2f} ms) | |",
            f"| while made ÷ baseline | {making / made:.2f}× | |",
            f"| the game's thread held the longest, while the words are made | {v('words_loop_late_ms'):.1f} ms | "
            f"≤ {FRAME_MS:.0f} ms: {met(v('words_loop_late_ms') <= FRAME_MS)} |",
            f"| the same once every word is made (baseline) | {v('made_loop_late_ms'):.1f} ms | |",
            "",
            "The words start 50 ms into their file (the voice's silence before them is cut to that), so "
            "that the tick of the card's own cue is heard first, and the voice takes a few milliseconds more "
            "to grow louder than 2 %; the rest is the same sound path as the baseline's.",
            ""]


TEXT_BENCHMARKS = ("faceTakenApartAtEachAsk", "faceOfATurn")


def text_ratio(core_path):
    """A turn's text work over taking the same faces apart at each ask (CPU
    time, both in nanoseconds), or None when the text benchmarks did not run."""
    cpu = {}
    for line in open(core_path, encoding="utf-8"):
        parts = line.split()
        if len(parts) >= 5 and parts[0] in TEXT_BENCHMARKS:
            cpu[parts[0]] = float(parts[3])
    if len(cpu) < len(TEXT_BENCHMARKS):
        return None
    return cpu["faceOfATurn"] / cpu["faceTakenApartAtEachAsk"]


def core_section(core_path):
    table = [line.rstrip() for line in open(core_path, encoding="utf-8")
             if line.startswith(("Benchmark", "---", "readCardSet", "deal", *TEXT_BENCHMARKS))]
    lines = ["## Core routines", "",
             "Google Benchmark (`core_benchmarks`, `text_benchmarks`): reading a card set whose first item "
             "grows from 8 bytes to 8 MB, and dealing 8 to 20 cards. `readCardSet_BigO` is the fitted growth; "
             "N means the reader stays linear in its input. `faceOfATurn` is what a turn asks of eight faces' "
             "text (drawn, named, told), `faceTakenApartAtEachAsk` the baseline of taking them apart at each ask.",
             "", "```", *table, "```", ""]
    ratio = text_ratio(core_path)
    if ratio is not None:
        lines += [f"A turn's text work is {ratio:.2f} × taking its faces apart at each ask "
                  f"(below 1: {met(ratio < 1)}, a face is looked up, not taken apart again).", ""]
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("results")
    parser.add_argument("core", nargs="?")
    # Only the section of the cards read aloud, or of the words ready on a
    # busy machine, measured apart from the rest.
    parser.add_argument("--voice-only", action="store_true")
    parser.add_argument("--words-only", action="store_true")
    for option in ("--runs", "--startup-runs", "--voice-runs", "--idle-ms", "--settle-ms", "--sound", "--bus",
                   "--machine", "--busy"):
        parser.add_argument(option)
    args = parser.parse_args()
    f = Figures(read_results(args.results))
    # A section measured apart: written alone, with when and where.
    apart = (("voice", voice_section, f"; sound: {args.sound}") if args.voice_only else
             ("words", words_section, "") if args.words_only else None)
    if apart:
        name, section_of, more = apart
        section = section_of(f, args)
        section[1:1] = ["", f"Measured apart from the figures above, by `BENCH_ONLY={name} bench/run` on "
                            f"{datetime.date.today()}; {args.machine}{more}."]
        print("\n".join(section))
        return
    out = ["# Performance", "",
           f"Written by `bench/run` on {datetime.date.today()}; {args.machine}. Every figure below "
           f"is the median of {args.runs} runs ({args.startup_runs} for start-up) made in this one invocation, "
           "alternating between the game and its baselines (the start-up order shuffled every round), "
           "on a private Xvfb with no window "
           f"manager; sound: {args.sound}; {args.bus}. The machine is shared and noisy, so compare the ratios, "
           "not the absolute times. These are benchmarks: no test asserts any of them.", ""]
    out += goals_section(f) + startup_section(f, args) + startup_profile_section() + windows_section(f)
    out += resize_section(f)
    out += cpu_section(f, args) + voice_section(f, args) + words_section(f, args) + core_section(args.core)
    print("\n".join(out))


if __name__ == "__main__":
    main()
