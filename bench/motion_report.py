#!/usr/bin/env python3
"""The section "Cards in motion" of docs/performance.md, from the lines of
`motion_bench` runs (name=value figures, one run a line):

    motion_report.py RESULTS --machine TEXT
"""
import argparse
import statistics


def read_runs(path):
    runs = []
    for line in open(path, encoding="utf-8"):
        figures = dict(part.split("=", 1) for part in line.split() if "=" in part)
        if figures:
            runs.append({name: float(value) for name, value in figures.items()})
    return runs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("results")
    parser.add_argument("--machine", required=True)
    args = parser.parse_args()
    runs = read_runs(args.results)
    med = lambda key: statistics.median(run[key] for run in runs)
    top = lambda key: max(run[key] for run in runs)
    total = lambda key: int(sum(run[key] for run in runs))
    ok = lambda value: "yes" if value <= 16 else "**no**"
    lines = [
        "## Cards in motion",
        "",
        f"{len(runs)} runs of `motion_bench` (`bench/run`, or `BENCH_ONLY=motion bench/run` for this section "
        f"alone), each a game of 20 cards of ひらがなとカタカナ on Xvfb: the deal turns every card over, a miss "
        "turns over, shakes and turns back, every pair sparkles and leaves, and confetti falls on the win. "
        "A frame runs from its timer to the board painted and put on the X server; its processor time is the "
        "game thread's own, which the other programs on the machine do not lengthen. "
        f"Left out: {total('shared_frames')} frames whose repaint also drew what a click or the end of a "
        "pause changed (a card's face, a pair taken away, the result). "
        f"Machine: {args.machine}.",
        "",
        "| | frames | median | slowest | processor, median | processor, slowest | within 16 ms |",
        "|---|---|---|---|---|---|---|",
        f"| cards moving | {total('frames')} | {med('frame_ms'):.1f} ms | {top('frame_max_ms'):.1f} ms "
        f"| {med('frame_cpu_ms'):.2f} ms | {top('frame_cpu_max_ms'):.1f} ms | {ok(top('frame_cpu_max_ms'))} |",
        f"| confetti | {total('confetti_frames')} | {med('confetti_ms'):.1f} ms | {top('confetti_max_ms'):.1f} ms "
        f"| {med('confetti_cpu_ms'):.2f} ms | {top('confetti_cpu_max_ms'):.1f} ms "
        f"| {ok(top('confetti_cpu_max_ms'))} |",
        "",
        f"From one frame's start to the next while cards move: median {med('gap_ms'):.1f} ms, longest "
        f"{top('gap_max_ms'):.1f} ms (the frames are asked for every 16 ms). Once nothing moves, "
        f"{int(top('still_timers'))} of the board's frame timers run, and the whole program takes "
        f"{med('still_cpu_pct'):.2f} % of one core (median; the clock stopped after the win).",
        "",
        "The median and slowest frames are wall time: with the machine's load above its two cores, the game waits for a core, and Qt puts a repaint at least 5 ms after it is asked for; the processor time is what a frame costs.",
        "",
    ]
    print("\n".join(lines))


if __name__ == "__main__":
    main()
