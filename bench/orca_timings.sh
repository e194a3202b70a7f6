#!/usr/bin/env bash
# Measures what a blind child hears through the screen reader Orca alone
# (the game's own voice off), speaking Japanese through espeak-ng, in a game
# of two played by keys at a child's pace (each key 2.5 s after the last),
# and at 6 s, slow enough for the turn's news to end; then with the game's
# own voice reading aloud, at a child's pace:
# from Space to the first sound of the face, and from the second card's
# Space to the end of the turn's news, from speech-dispatcher's own log and the game's voice's.
# Writes them into docs/performance.md, section "Heard through Orca":
#   bench/orca_timings.sh [NUMORIKA]
# (A full bench/run keeps this section as it is.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
numorika=${1:-$root/build/bin/numorika}
tests=$root/tests/system/accessibility
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# At a child's pace, and at a pace slow enough for the turn's news to end.
# The game's check of each turn's news heard whole may fail; the timings
# are written before it.
for pace in 2.5 6; do
    "$tests/with_atspi.sh" /usr/bin/python3 "$tests/play_at_a_childs_pace_with_orca.py" \
        "$numorika" "$tests/run_orca.py" "$root/data/crdir/doubutsu.txt" "$scratch/pace.txt" "$pace" \
        >"$scratch/game.log" 2>&1 || true
    [ -s "$scratch/pace.txt" ] || { cat "$scratch/game.log" >&2; echo "no timings measured" >&2; exit 1; }
    cat "$scratch/pace.txt" >>"$scratch/timings.txt"
    rm "$scratch/pace.txt"
done
# With the game's own voice reading aloud (Orca running, silent), at a
# child's pace.
"$tests/with_atspi.sh" /usr/bin/python3 "$tests/play_at_a_childs_pace_with_the_games_voice.py" \
    "$numorika" "$tests/run_orca.py" "$root/data/crdir/doubutsu.txt" "$scratch/voice.txt" \
    >"$scratch/game.log" 2>&1 || true
[ -s "$scratch/voice.txt" ] || { cat "$scratch/game.log" >&2; echo "no timings measured" >&2; exit 1; }
{ echo "with the game's voice (「よみあげ」 on), $(cat "$scratch/voice.txt")"; } >>"$scratch/timings.txt"
cat "$scratch/timings.txt"

python3 - "$root/docs/performance.md" "$scratch/timings.txt" "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)" <<'SPLICE'
import datetime, re, sys
doc_path, timings_path, machine = sys.argv[1:4]
doc = open(doc_path, encoding="utf-8").read()
lines = ["## Heard through Orca", "",
         f"Written by `bench/orca_timings.sh` on {datetime.date.today()}; {machine}. Orca 43 alone (the game's "
         "voice off), Japanese, espeak-ng through speech-dispatcher, a game of two by keys at a child's pace "
         "(each key 2.5 s after the last) and at a slower one; times from speech-dispatcher's log (first sound played, playback "
         "ended); with the game's voice from what the game logs as its voice begins and ends each words. "
         "Goals: the face within 0.5 s, the turn's news finished within 2 s.", "",
         "```", *open(timings_path, encoding="utf-8").read().splitlines(), "```", ""]
section = "\n".join(lines) + "\n"
if "## Heard through Orca" in doc:
    doc = re.sub(r"## Heard through Orca\n.*?(?=^## |\Z)", lambda _: section, doc, flags=re.S | re.M)
else:
    doc = doc.rstrip("\n") + "\n\n" + section
open(doc_path, "w", encoding="utf-8").write(doc)
SPLICE
echo "wrote Heard through Orca into docs/performance.md" >&2
