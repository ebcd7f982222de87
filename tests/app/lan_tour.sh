#!/usr/bin/env bash
# Screenshots of a local-network game: two copies of the program (falbrin-lan-tour), a server and
# a client, each with a program folder of its own and the build's resource libraries beside it,
# side by side on one X server, joined over the loopback. Run it under an X server (xvfb-run -a
# -s "-screen 0 1600x1050x24").
# Usage: tests/app/lan_tour.sh BUILD_DIR OUTPUT_DIR [PORT]
set -euo pipefail
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
port=${3:-25666}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C QT_QPA_PLATFORM=xcb
for role in server client; do
    mkdir -p "$work/$role/Falbrin"
    # The club files and the statistics that come with the program (the start-up check asks
    # for them), the fonts, and the resource libraries in the parent folder.
    cp "$build/Falbrin/Falbrin.clb" "$build/Falbrin/Falbrin.net" "$build/Falbrin/Falbrin.sta" \
        "$work/$role/Falbrin/"
    ln -s "$build/Falbrin/Fonts" "$work/$role/Falbrin/Fonts"
    for lib in "$build"/*.dll "$build"/*.rad; do
        [ -e "$lib" ] && ln -s "$lib" "$work/$role/"
    done
done
"$build/tests/app/falbrin-lan-tour" server "$port" "$work/server/Falbrin" "$out" &
server=$!
"$build/tests/app/falbrin-lan-tour" client "$port" "$work/client/Falbrin" "$out"
wait "$server"
