#!/usr/bin/env bash
# Runs bench/service_scale_bench against SQLite and against a PostgreSQL server started for it.
# Usage: bench/service_scale_bench.sh [BUILD_DIR] [bench options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
exec "$root/tests/service/with_postgres.sh" "$build/bench/service_scale_bench" "$@"
