#!/usr/bin/env bash
# The game's command line: --help and --version answer and end, a mistake is
# refused with what was wrong, and nothing of it opens a window.
#   numorika_command_line.sh NUMORIKA
set -euo pipefail
game=$1
export QT_QPA_PLATFORM=offscreen

fail() { echo "$*" >&2; exit 1; }

version=$("$game" --version) || fail "--version failed"
[[ $version == "numorika 1."* ]] || fail "--version said: $version"

help=$("$game" --help) || fail "--help failed"
for word in --edit FILE; do
    [[ $help == *"$word"* ]] || fail "--help does not tell $word: $help"
done

if refusal=$("$game" --bogus 2>&1); then
    fail "an unknown option was taken"
fi
[[ $refusal == *bogus* ]] || fail "the refusal does not name the option: $refusal"
echo "command line: ok"
