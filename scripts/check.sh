#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/format-check.sh
scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The naming style as a ratchet: no layer may have more names that break it than its record
# (clang-tidy over the build's compile commands, a few minutes).
scripts/naming.sh build

# The pure targets, falbrin-cli and the service once more, built with clang and with
# AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own; the same build
# has the fuzz targets, whose stored corpora run as tests.
if [ ! -f build-sanitize/CMakeCache.txt ]; then
    CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFALBRIN_FUZZ=ON -DFALBRIN_UI=OFF -DFALBRIN_BENCH=OFF
fi
cmake --build build-sanitize --parallel "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"

# The pure half cross-built for Windows, its tests and a self-play run under Wine (some five
# minutes on two free cores); FALBRIN_CHECK_WINDOWS=0 leaves it out.
if [ "${FALBRIN_CHECK_WINDOWS:-1}" != 0 ]; then
    scripts/check-windows.sh build-windows
fi
