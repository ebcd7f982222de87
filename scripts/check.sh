#!/usr/bin/env bash
# Sets up, builds and runs every test.
#
# On two cores the run is bound by the processor, so the steps that mostly wait share it with one
# that computes: the window tests (animations, timers, two copies talking) run beside the naming
# check, and the sanitizer build's tests beside the Windows check. Their output is kept apart:
# the side step's log is printed when it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# run_beside NAME COMMAND...: starts COMMAND in the background with its output in a log.
run_beside() {
    local name=$1
    shift
    "$@" >"$logs/$name.log" 2>&1 &
    echo $! >"$logs/$name.pid"
}
# finish NAME: waits for a step started by run_beside, prints its log, returns its status.
finish() {
    local status=0
    wait "$(cat "$logs/$1.pid")" || status=$?
    echo "---- $1 (exit status $status) ----"
    cat "$logs/$1.log"
    return $status
}

scripts/setup.sh
scripts/format-check.sh
# A fresh build folder is built a batch of sources per compiler run (a unity build), which halves
# the work of the many files that include the same Qt and test headers, and without debugging
# information, a fifth of what is left (the same optimised code); a folder a developer configured
# keeps its own settings.
fresh=()
[ -f build/CMakeCache.txt ] ||
    fresh=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
           "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG")
scripts/build.sh "${fresh[@]}"

# The naming style as a ratchet: no layer may have more names that break it than its record
# (clang-tidy over the build's compile commands, a few minutes), beside the tests: the window
# tests wait far more than they compute. More tests than cores run at once for the same reason.
run_beside naming scripts/naming.sh build
status=0
ctest --test-dir build --output-on-failure --parallel "$((2 * jobs))" || status=1
finish naming || status=1
[ $status = 0 ]

# The pure targets, falbrin-cli and the service once more, built with clang and with
# AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own; the same build
# has the fuzz targets, whose stored corpora run as tests. Line tables are all the debugging
# information the sanitizers' reports need.
if [ ! -f build-sanitize/CMakeCache.txt ]; then
    CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
        "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
        -DFALBRIN_FUZZ=ON -DFALBRIN_UI=OFF -DFALBRIN_BENCH=OFF -DCMAKE_UNITY_BUILD=ON
fi
cmake --build build-sanitize --parallel "$jobs"

# The pure half cross-built for Windows, its tests and a self-play run under Wine (some five
# minutes on two free cores), beside the sanitizer build's tests; FALBRIN_CHECK_WINDOWS=0 leaves
# it out.
if [ "${FALBRIN_CHECK_WINDOWS:-1}" != 0 ]; then
    run_beside windows scripts/check-windows.sh build-windows
fi
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" || status=1
if [ "${FALBRIN_CHECK_WINDOWS:-1}" != 0 ]; then
    finish windows || status=1
fi
exit $status
