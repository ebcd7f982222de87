#!/usr/bin/env bash
# Builds the whole program with AddressSanitizer and UndefinedBehaviorSanitizer, the user
# interface included, and runs every test under them (offscreen, as the tests set it).
# usage: scripts/check-sanitize.sh [BUILD_DIR]   (default build-sanitize)
# Prints the time the build and the tests took.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-sanitize}
start=$(date +%s)
if [ ! -f "$dir/CMakeCache.txt" ]; then
    launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFALBRIN_UI=ON \
        -DFALBRIN_SANITIZE=ON -DFALBRIN_BENCH=OFF "${launcher[@]}"
fi
rm -f "$dir"/*_autogen/timestamp "$dir"/*/*_autogen/timestamp
cmake --build "$dir" --parallel "$(nproc)"
built=$(date +%s)
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
done_at=$(date +%s)
echo "sanitizer build: $((built - start)) s, tests: $((done_at - built)) s"
