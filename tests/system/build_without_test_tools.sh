#!/usr/bin/env bash
# A player's build: configures and builds the game with BUILD_TESTING off and
# every test tool hidden from CMake, in a folder outside the source tree.
#
#   build_without_test_tools.sh SOURCE_DIR CMAKE
set -euo pipefail
source_dir=$1
cmake=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Asking for any of these with testing off fails the configure step.
hidden=()
for package in GTest GMock benchmark Qt6Test X11; do
    hidden+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON")
done

"$cmake" -S "$source_dir" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF "${hidden[@]}" >"$scratch/configure.log" 2>&1 ||
    fail "configure: $(tail -n 20 "$scratch/configure.log")"
"$cmake" --build "$scratch/build" >"$scratch/build.log" 2>&1 ||
    fail "build: $(grep -m 5 -E 'error|Error' "$scratch/build.log")"

for program in numorika numorika-cards; do
    [ -x "$scratch/build/bin/$program" ] || fail "$program was not built"
done
[ -f "$scratch/build/lib/numorika/numorika-sound.so" ] || fail "the sound module was not built"
if grep -q -E 'add_test|gtest' "$scratch/build/CTestTestfile.cmake" 2>/dev/null; then
    fail "tests were configured although BUILD_TESTING is off"
fi
if find "$scratch/build" -name '*_tests' -type f | grep -q .; then
    fail "test programs were built although BUILD_TESTING is off"
fi
"$scratch/build/bin/numorika-cards" "$source_dir/data/crdir/doubutsu.txt" >/dev/null ||
    fail "the card-set tool does not run"
echo "the game builds without any test tool"
