#!/usr/bin/env bash
# Checks the game as it is installed on a desktop.
#
#   install_test.sh validate  the desktop entry and the AppStream metainfo
#   install_test.sh tree      cmake --install into a scratch prefix, then moved
#   install_test.sh deb       the Debian package from cpack, unpacked
#
# Settings come from the environment (tests/install_tests.cmake sets them):
# SOURCE_DIR, BUILD_DIR, CMAKE, CPACK, APP_ID, VERSION, ICON_SIZES,
# WITH_GAME=1 when the game executable is part of the build, and
# WITH_BUNDLED_SPEECH=1 when the build made the words of the game's own sets.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

desktop_key() {  # FILE KEY
    sed -n "s/^$2=//p" "$1"
}

png_size() {  # FILE -> "WIDTHxHEIGHT", read from the PNG header
    local bytes
    read -r -a bytes <<<"$(od -An -tu1 -j16 -N8 "$1")"
    echo "$(( (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3] ))x$(( (bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7] ))"
}

# Everything the game needs, below one installed prefix.
check_tree() {  # PREFIX
    local prefix=$1 share=$1/share
    local game_data=$share/numorika

    local programs=(numorika-cards)
    [ "$WITH_GAME" = 1 ] && programs+=(numorika)
    for program in "${programs[@]}"; do
        [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
    done
    if [ "$WITH_GAME" = 1 ]; then
        [ -f "$prefix/lib/numorika/numorika-sound.so" ] || fail "the sound module is not installed"
    fi

    local source_file
    for source_file in "$SOURCE_DIR"/data/crdir/*.txt "$SOURCE_DIR"/data/sounds/*.wav \
        "$SOURCE_DIR"/data/voice/mei_normal.htsvoice "$SOURCE_DIR"/data/voice/COPYRIGHT.txt; do
        local installed=$game_data/${source_file#"$SOURCE_DIR"/data/}
        cmp -s "$source_file" "$installed" || fail "${installed#"$prefix"/} is missing or differs"
    done

    local card_set
    for card_set in "$game_data"/crdir/*.txt; do
        "$prefix/bin/numorika-cards" --json "$card_set" | grep -q '"title": "' \
            || fail "installed numorika-cards reads no title from ${card_set#"$prefix"/}"
    done
    # The words of the game's own sets, as the build made them, and nothing else.
    if [ "$WITH_BUNDLED_SPEECH" = 1 ]; then
        local made=("$BUILD_DIR"/share/numorika/speech/*.wav) word
        [ -f "${made[0]}" ] || fail "the build made no words of the game's own sets"
        for word in "${made[@]}"; do
            cmp -s "$word" "$game_data/speech/${word##*/}" || fail "share/numorika/speech/${word##*/} is missing or differs"
        done
        [ "$(find "$game_data/speech" -type f | wc -l)" = ${#made[@]} ] \
            || fail "share/numorika/speech/ holds more than the words made"
    fi
    grep -q "Creative Commons Attribution 3.0" "$game_data/voice/voice-mei.txt" \
        && grep -q "Nagoya Institute of Technology" "$game_data/voice/voice-mei.txt" \
        || fail "the voice is installed without its attribution"

    local desktop=$share/applications/$APP_ID.desktop
    [ -f "$desktop" ] || fail "the desktop entry is not installed"
    if [ "$WITH_GAME" = 1 ]; then
        # The entry's own Exec and its actions' ("カードをつくる").
        local exec
        while read -r exec; do
            [ -x "$prefix/bin/${exec%% *}" ] || fail "Exec=$exec is not an installed program"
        done < <(desktop_key "$desktop" Exec)
    fi
    local icon
    icon=$(desktop_key "$desktop" Icon)
    local hicolor=$share/icons/hicolor
    [ -f "$hicolor/scalable/apps/$icon.svg" ] || fail "the scalable icon $icon.svg is not installed"
    local size
    for size in $ICON_SIZES; do
        local png=$hicolor/${size}x$size/apps/$icon.png
        [ -f "$png" ] || fail "the ${size}x$size icon is not installed"
        [ "$(png_size "$png")" = "${size}x$size" ] \
            || fail "the ${size}x$size icon is $(png_size "$png")"
    done

    # The metainfo file, and its launchable matching the installed desktop entry.
    appstreamcli validate-tree --no-net --strict "${prefix%/usr}" >"$scratch/appstream.log" 2>&1 \
        || fail "appstreamcli validate-tree: $(cat "$scratch/appstream.log")"
}

validate() {
    local data=$SOURCE_DIR/data/desktop
    local report
    report=$(desktop-file-validate "$data/$APP_ID.desktop" 2>&1) || true
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    appstreamcli validate --no-net --strict --explain "$data/$APP_ID.metainfo.xml"
    grep -q "<release version=\"$VERSION\" date=\"" "$data/$APP_ID.metainfo.xml" \
        || fail "the metainfo has no release entry for version $VERSION"
    # The licence the metainfo names is the one the LICENSE file grants.
    local licence
    licence=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$data/$APP_ID.metainfo.xml")
    [ "$(head -n 1 "$SOURCE_DIR/LICENSE")" = "$licence License" ] \
        || fail "LICENSE is not the $licence licence the metainfo names"
}

# The game, started from / with a sound server to play on and one of its own
# sets read, loads its sound module and its own cue sounds from beside its
# program, wherever that is; and the set's words from there too, when the
# build made them, without running the engine (which would open the voice).
check_game_finds_its_data() {  # PREFIX
    local prefix=$1 run=$scratch/run
    mkdir -m 700 "$run"
    source "$(dirname "$0")/private_pulse.sh"
    start_private_pulse "$run"
    (cd / && HOME=$run XDG_CACHE_HOME=$run/cache QT_QPA_PLATFORM=offscreen \
        exec strace -f -qq -xx -e trace=openat -o "$run/opened" \
        "$prefix/bin/numorika" "$prefix/share/numorika/crdir/doubutsu.txt") &
    local tracer=$!
    sleep 4
    pkill -TERM -P "$tracer" strace 2>/dev/null || true
    pkill -TERM -f "^$prefix/bin/numorika" || true
    wait "$tracer" || true
    stop_private_pulse "$run"

    opened "$prefix/bin/../lib/numorika/numorika-sound.so" || fail "the moved game did not load its sound module"
    local cue
    for cue in snd011 snd031 がんばれ やったね; do
        opened "$prefix/share/numorika/sounds/$cue.wav" || fail "the moved game did not open its sound $cue.wav"
    done
    if [ "$WITH_BUNDLED_SPEECH" = 1 ]; then
        opened "$prefix/share/numorika/speech/" --under || fail "the moved game did not find its set's words"
        ! opened "$prefix/share/numorika/voice/mei_normal.htsvoice" \
            || fail "the moved game ran the engine for words made with it"
    fi
}

# Whether the traced game opened PATH, or with --under any file in the
# folder PATH (given with its closing /). strace -xx writes every byte of a
# path as \xNN, so Japanese names need no escaping rules of their own.
opened() {  # PATH [--under]
    local hex
    hex=$(printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n' | sed 's/../\\x&/g')
    if [ "${2-}" = --under ]; then
        grep -F "\"$hex" "$scratch/run/opened" | grep -F '", O_RDONLY' | grep -qv ' = -1 '
    else
        grep -qF "\"$hex\", O_RDONLY" "$scratch/run/opened" && ! grep -F "\"$hex\"" "$scratch/run/opened" | grep -q ' = -1 '
    fi
}

tree() {
    "$CMAKE" --install "$BUILD_DIR" --prefix "$scratch/first/usr" >/dev/null
    mv "$scratch/first" "$scratch/moved"
    ! grep -rlF "$scratch/first" "$scratch/moved" || fail "installed files name the prefix they were installed to"
    check_tree "$scratch/moved/usr"
    [ "$WITH_GAME" = 1 ] && check_game_finds_its_data "$scratch/moved/usr"
}

deb() {
    (cd "$BUILD_DIR" && "$CPACK" -G DEB -B "$scratch/package" >/dev/null)
    local debs=("$scratch"/package/*.deb)
    [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
    local deb=${debs[0]}

    [ "$(dpkg-deb -f "$deb" Package)" = numorika ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = "$VERSION" ] || fail "package version"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package section"
    ! dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v -e '^\./$' -e '^\./usr/' \
        || fail "the package installs outside /usr"

    # Depends: package names only, one a line.
    dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g; /^$/d' \
        | sort -u >"$scratch/depends"
    local needed=(qt6-qpa-plugins fonts-noto-cjk fonts-reggae mecab-naist-jdic)
    dpkg -x "$deb" "$scratch/root"
    # Every library the programs link must come with a package in Depends;
    # any package that ships it on this machine will do.
    local sonames
    mapfile -t sonames < <(readelf -d "$scratch"/root/usr/bin/* | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
    dpkg -S "${sonames[@]/#/*/}" >"$scratch/owners" 2>/dev/null || true
    local soname owners
    for soname in "${sonames[@]}"; do
        owners=$(awk -v tail="/$soname" 'substr($0, length($0) - length(tail) + 1) == tail' "$scratch/owners" \
            | sed 's/: .*//' | tr ',' '\n' | sed 's/:.*//; s/ //g' | sort -u)
        [ -n "$owners" ] || fail "no Debian package here ships $soname"
        grep -qxF -f <(echo "$owners") "$scratch/depends" \
            || fail "Depends names none of the packages with $soname: $owners"
    done
    local package recommended
    recommended=$(dpkg-deb -f "$deb" Recommends)
    for package in open-jtalk open-jtalk-mecab-naist-jdic; do
        [[ ", $recommended," == *", $package,"* ]] || fail "Recommends lacks $package, which reads the cards aloud"
    done
    for package in "${needed[@]}"; do
        grep -qxF "$package" "$scratch/depends" || fail "Depends lacks $package"
    done
    while read -r package; do
        dpkg-query -W "$package" >/dev/null 2>&1 || fail "Depends names $package, which is not a Debian package here"
    done <"$scratch/depends"

    check_tree "$scratch/root/usr"
    check_game_finds_its_data "$scratch/root/usr"
}

case ${1-} in
    validate | tree | deb) "$1" ;;
    *) fail "usage: install_test.sh validate|tree|deb" ;;
esac
