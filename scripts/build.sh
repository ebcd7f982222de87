#!/usr/bin/env bash
# Configures and builds Falbrin into build/ (program folder build/Falbrin/).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
# Qt's moc step can miss window headers that appeared since the last build (a pull that adds
# windows); making it scan again costs a moment and keeps incremental builds linking.
rm -f build/*_autogen/timestamp build/*/*_autogen/timestamp
cmake --build build --parallel "$(nproc)"
