#!/usr/bin/env bash
# Checks the naming style (.clang-tidy) of every layer but the main window, and of the tools and
# the service; prints each name that breaks it and exits 1 when there is one.
# Usage: scripts/tidy.sh [build-dir]   (the build must be configured: compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "error: $build/compile_commands.json is missing; configure the build first" >&2
    exit 2
fi
# app/ is left out: its handlers and overrides mostly carry the game's and Qt's own names.
files='^'"$PWD"'/(game|common|widgets|table|records|net|tools|service)/[a-z_0-9/]+\.cpp$'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$files" >"$log" 2>&1 || true
warnings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E 'warning: .*\[readability-identifier-naming\]' | sort -u || true)
if [ -n "$warnings" ]; then
    echo "$warnings"
    echo "error: $(echo "$warnings" | wc -l) names break the naming style (docs/architecture.md)" >&2
    exit 1
fi
echo "naming style: clean"
