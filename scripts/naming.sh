#!/usr/bin/env bash
# The naming style (.clang-tidy, readability-identifier-naming) as a ratchet: counts the names that
# break it in each layer and fails when a count is above the one recorded in
# scripts/naming-counts.txt. A count below the record is reported so that the record is lowered
# with the change that brought it down (scripts/naming.sh --record writes the present counts).
# usage: scripts/naming.sh [--record] [build-dir]   (the build must be built once: the compile
# commands and the generated Qt sources)
set -euo pipefail
cd "$(dirname "$0")/.."
record=0
if [ "${1:-}" = --record ]; then
    record=1
    shift
fi
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "error: $build/compile_commands.json is missing; configure and build first" >&2
    exit 2
fi
layers=(game common wire records client widgets table windows app tools service)
counts_file=scripts/naming-counts.txt
pattern=$(IFS='|'; echo "${layers[*]}")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "^$PWD/($pattern)/[a-z_0-9/]+\.cpp\$" \
    >"$log" 2>&1 || true
# Each name once, however many files include the header that declares it; a header read through
# a layer's include folder in the build counts for its layer.
names=$(sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -E 'warning: .*\[readability-identifier-naming\]' |
    sed -E "s|^$PWD/||; s|^.*/layer-include/[a-z]+/||" | sort -u || true)
status=0
declare -A present
for layer in "${layers[@]}"; do
    present[$layer]=$(grep -c "^$layer/" <<<"$names" || true)
done
if [ $record = 1 ]; then
    {
        echo "# Names that break the naming style, by layer: may only fall (scripts/naming.sh)."
        for layer in "${layers[@]}"; do echo "$layer ${present[$layer]}"; done
    } >"$counts_file"
    cat "$counts_file"
    exit 0
fi
for layer in "${layers[@]}"; do
    allowed=$(awk -v l="$layer" '$1 == l { print $2 }' "$counts_file")
    allowed=${allowed:-0}
    now=${present[$layer]}
    if [ "$now" -gt "$allowed" ]; then
        grep "^$layer/" <<<"$names"
        echo "error: $layer has $now names that break the naming style, $allowed allowed" >&2
        status=1
    elif [ "$now" -lt "$allowed" ]; then
        echo "$layer: $now names break the naming style, fewer than the $allowed recorded;" \
            "lower the record (scripts/naming.sh --record)"
    fi
done
[ $status = 0 ] && echo "naming style: no layer above its record"
exit $status
