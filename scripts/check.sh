#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The pure targets and falbrin-cli once more with AddressSanitizer and UndefinedBehaviorSanitizer,
# in a build folder of their own.
if [ ! -f build-sanitize/CMakeCache.txt ]; then
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFALBRIN_SANITIZE=ON \
        -DFALBRIN_UI=OFF -DFALBRIN_BENCH=OFF
fi
cmake --build build-sanitize --parallel "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
