#!/usr/bin/env bash
# Sets up, builds and starts the game from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/Falbrin/falbrin
