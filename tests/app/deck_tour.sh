#!/usr/bin/env bash
# Screenshots of a deal in the deck and back styles asked for, at the window sizes asked for: a
# program folder of its own is laid out in a temporary folder (the deck tour, the delivered
# fonts and data files, and a settings file written by falbrin-cli with the deck style on line 4, the back style
# on line 6 and the window size, sound and salutes on the flags line), with the resource
# libraries of the build beside it as the program finds them. A fourth field names a library to
# leave out, to see the fallback and its notice. Run it under an X server (xvfb-run).
# With DECK_TOUR_KEYS=1 the tour stops at the human's move with the keyboard's highlight on his
# hand, and the pictures are named keyboard-style-….
# Usage: tests/app/deck_tour.sh BUILD_DIR OUTPUT_DIR FACE:BACK:SIZE[:LIBRARY_LEFT_OUT] ...
set -euo pipefail
build=$(realpath "$1")
out=$(realpath "$2")
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Falbrin" "$out"
cp "$build/tests/app/falbrin-deck-tour" "$work/Falbrin/"
# The club files and the statistics that come with the program (the start-up check asks for them).
cp "$build/Falbrin/Falbrin.clb" "$build/Falbrin/Falbrin.net" "$build/Falbrin/Falbrin.sta" \
    "$work/Falbrin/"
ln -s "$build/Falbrin/Fonts" "$work/Falbrin/Fonts"
export LC_ALL=C QT_QPA_PLATFORM=xcb
shopt -s nullglob
for shot in "$@"; do
    IFS=: read -r face back size missing <<<"$shot"
    rm -f "$work"/*.dll "$work"/*.rad
    for lib in "$build"/*.dll "$build"/*.rad; do
        [ "$(basename "$lib")" = "${missing:-}" ] || ln -s "$lib" "$work/"
    done
    ini="$work/Falbrin/Falbrin.ini"
    "$build/Falbrin/falbrin-cli" settings --write "$ini" >/dev/null
    # The flags line: sound and music off (2), speed 6 (8), the window size (9), no salutes
    # (19, 20); lines end with CR LF.
    flags=$(sed -n 2p "$ini" | tr -d '\r')
    flags="${flags:0:1}0${flags:2:5}6${size}${flags:9:9}00"
    sed -i -e "2s/.*/${flags}\r/" -e "4s/.*/${face}\r/" \
        -e "6s/.*/$(printf '%02d' "$back")0\r/" "$ini"
    prefix=table
    tour=()
    if [ "${DECK_TOUR_KEYS:-0}" = 1 ]; then
        prefix=keyboard
        tour=(4 1 0 keys)
    fi
    name="${prefix}-style-${face}-size${size}${missing:+-without-${missing%.*}}.png"
    "$work/Falbrin/falbrin-deck-tour" "$out/$name" "${tour[@]}"
done
