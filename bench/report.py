#!/usr/bin/env python3
"""Writes docs/performance.md from the figures bench/run collected.

    report.py RESULTS CORE_BENCHMARKS --runs N --idle-ms MS --settle-ms MS --sound TEXT --machine TEXT

RESULTS has one line per run: "KIND NAME name=value ...". Every figure in
the report is a median over the runs of this one invocation.
"""
import argparse
import datetime
import statistics
from collections import defaultdict

START_GOAL = 1.15
FRAME_MS = 16.0
CLOCK_GOAL_PCT = 1.0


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


def startup_section(f, args):
    s = lambda name, key: f.median("startup", name, key)
    rows = [("bare Qt window (baseline)", "bare"), ("bare window + Japanese text", "text"),
            ("ヌモリカ", "game"), ("lmemory (peer)", "lmemory")]
    out = ["## Start-up", "",
           "From exec to the first window mapped on the X server (MapNotify on the root window), "
           "and the program's own peak resident memory (VmHWM), read once when that window is "
           f"mapped and again {args.settle_ms} ms later, after whatever loads after the first frame.", "",
           "| program | runs | to window mapped | × bare | peak at map | × bare | peak after settling | × bare | of it font files |",
           "|---|---|---|---|---|---|---|---|---|"]
    for label, name in rows:
        out.append(f"| {label} | {f.count('startup', name)} | {s(name, 'map_ms'):.1f} ms | "
                   f"{s(name, 'map_ms') / s('bare', 'map_ms'):.2f} | {mb(s(name, 'map_peak_kb'))} | "
                   f"{s(name, 'map_peak_kb') / s('bare', 'map_peak_kb'):.2f} | {mb(s(name, 'peak_kb'))} | "
                   f"{s(name, 'peak_kb') / s('bare', 'peak_kb'):.2f} | {mb(s(name, 'font_kb'))} |")
    time_ratio = s("game", "map_ms") / s("bare", "map_ms")
    map_mem_ratio = s("game", "map_peak_kb") / s("bare", "map_peak_kb")
    mem_ratio = s("game", "peak_kb") / s("bare", "peak_kb")
    text_mem = s("text", "peak_kb") - s("bare", "peak_kb")
    game_mem = s("game", "peak_kb") - s("bare", "peak_kb")
    out += ["",
            f"- Time: {time_ratio:.2f}× the bare program (goal ≤ {START_GOAL}×): {met(time_ratio <= START_GOAL)}. "
            f"lmemory: {s('lmemory', 'map_ms') / s('bare', 'map_ms'):.2f}×; ヌモリカ is "
            f"{s('game', 'map_ms') / s('lmemory', 'map_ms'):.2f}× lmemory.",
            f"- Memory when the title window maps: {map_mem_ratio:.2f}× (goal ≤ {START_GOAL}×): "
            f"{met(map_mem_ratio <= START_GOAL)}.",
            f"- Memory after settling: {mem_ratio:.2f}× (goal ≤ {START_GOAL}×): {met(mem_ratio <= START_GOAL)}. "
            f"ヌモリカ is {s('game', 'peak_kb') / s('lmemory', 'peak_kb'):.2f}× lmemory.",
            "",
            "### Where the difference goes",
            "",
            f"- The bare window draws no text at all. Drawing Japanese text in the game's font alone "
            f"(the second baseline: two labels, nothing else) adds {mb(text_mem)} "
            f"({text_mem / game_mem:.0%} of the game's {mb(game_mem)} over the bare window) and "
            f"{s('text', 'map_ms') - s('bare', 'map_ms'):+.1f} ms: fontconfig's set-up, FreeType and "
            f"HarfBuzz, the glyph caches, and {mb(s('text', 'font_kb'))} of the Noto Sans CJK font "
            "files paged in (the regular and the bold face are separate 20 MB files). "
            "Any window that shows kana pays this; only a game without text could avoid it.",
            f"- The rest, {mb(game_mem - text_mem)}, is the game's own: about 30 more widgets and the sound "
            "output. The sound output (Qt Multimedia with 22 libraries of sound, codecs and network, "
            "PulseAudio's client and a thread) is a module the game loads only after the title window's "
            "first frame; the memory after settling includes it, the memory at map does not.",
            f"- Of the {s('game', 'map_ms') - s('bare', 'map_ms'):.1f} ms the game takes longer than the bare "
            f"window to map, Japanese text explains {s('text', 'map_ms') - s('bare', 'map_ms'):.1f} ms (a label "
            "resolves its font only when it paints, after the map). The rest is the game's own work before "
            "its window maps, not reduced yet: building the title window's fourteen controls with their "
            "fonts, and the larger program to load.",
            ""]
    return out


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
            f"The first opening of the board costs {board - w('game', 'board_again_ms'):.1f} ms more than the "
            "second: on its first paint the board loads the font sizes it has not drawn yet (the clock's "
            "gothic, the cards' large letters) and shapes their text; a profile (perf) of this step is "
            "mostly QFontDatabase loading font engines and HarfBuzz shaping under the buttons' paint "
            "events. The slowest click is the one that first draws a new size or face, such as the "
            "cheering at the last pair.",
            ""]


def cpu_section(f, args):
    w = lambda name, key: f.median("windows", name, key)
    clock_cost = w("game", "idle_cpu_pct") - w("game", "still_cpu_pct")
    return ["## Processor time", "",
            "A whole scripted game of 12 cards per run (one miss, then every pair), timed with "
            "getrusage. The pauses after a turn are the game's own `SleepingPause`, measured around "
            "each pause; the idle figures are the whole program sitting in its event loop for "
            f"{args.idle_ms} ms, with the board's clock stopped (the board open, before the deal) "
            "and running (just after the deal).", "",
            "| | median | goal |", "|---|---|---|",
            f"| pauses: game thread, % of the pauses' wall time | {w('game', 'pause_cpu_pct'):.3f} % | none burnt: "
            f"{met(w('game', 'pause_cpu_pct') < 0.5)} |",
            f"| pauses: whole program (sound thread included) | {w('game', 'pause_proc_cpu_pct'):.3f} % | |",
            f"| idle, clock running | {w('game', 'idle_cpu_pct'):.3f} % of one core | |",
            f"| idle, clock stopped | {w('game', 'still_cpu_pct'):.3f} % of one core | |",
            f"| idle, bare Qt window | {w('bare', 'idle_cpu_pct'):.3f} % of one core | |",
            f"| the running clock (running − stopped) | {clock_cost:.3f} % of one core | < {CLOCK_GOAL_PCT:.0f} %: "
            f"{met(clock_cost < CLOCK_GOAL_PCT and w('game', 'idle_cpu_pct') < CLOCK_GOAL_PCT)} |",
            f"| the whole game | {w('game', 'game_cpu_ms'):.1f} ms of processor in {w('game', 'game_wall_ms') / 1000:.2f} s | |",
            ""]


def core_section(core_path):
    table = [line.rstrip() for line in open(core_path, encoding="utf-8")
             if line.startswith(("Benchmark", "---", "readCardSet", "deal"))]
    return ["## Core routines", "",
            "Google Benchmark (`core_benchmarks`): reading a card set whose first item grows from 8 bytes "
            "to 8 MB, and dealing 8 to 20 cards. `readCardSet_BigO` is the fitted growth; N means the "
            "reader stays linear in its input.", "", "```", *table, "```", ""]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("results")
    parser.add_argument("core")
    for option in ("--runs", "--idle-ms", "--settle-ms", "--sound", "--machine"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    f = Figures(read_results(args.results))
    out = ["# Performance", "",
           f"Written by `bench/run` on {datetime.date.today()}; {args.machine}. Every figure below "
           f"is the median of {args.runs} runs made in this one invocation, alternating between the game "
           "and its baselines (the start-up order rotates every round), on a private Xvfb with no window "
           f"manager; sound: {args.sound}. The machine is shared and noisy, so compare the ratios, "
           "not the absolute times. These are benchmarks: no test asserts any of them.", ""]
    out += startup_section(f, args) + windows_section(f) + cpu_section(f, args) + core_section(args.core)
    print("\n".join(out))


if __name__ == "__main__":
    main()
