#!/usr/bin/env bash
# Checks that every C++ file of the repository is laid out as .clang-format says; prints the
# files that are not and exits 1. `clang-format -i FILE` puts one right.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
bad=$(clang-format --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
    echo "$bad"
    echo "error: $(echo "$bad" | wc -l) files are not clang-formatted (clang-format -i FILE)" >&2
    exit 1
fi
echo "format: ${#files[@]} files clean"
