#!/usr/bin/env bash
# Grows the stored corpora of the fuzz targets: runs each (or the ones named) for a while from its
# stored corpus and merges what found new coverage back into fuzz/corpus/NAME, kept minimal.
# usage: scripts/fuzz-corpus.sh BUILD_DIR SECONDS [fuzz_NAME ...]
# BUILD_DIR is a clang build with -DFALBRIN_FUZZ=ON (scripts/check.sh makes build-sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -executable -printf '%f\n' | sort)
fi
for target in "${targets[@]}"; do
    corpus="fuzz/corpus/${target#fuzz_}"
    mkdir -p "$corpus"
    scratch=$(mktemp -d)
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 "$scratch" "$corpus" \
        >/dev/null 2>&1 || { echo "$target: the fuzzer stopped on a finding (crash-* files here)"; exit 1; }
    merged=$(mktemp -d)
    "$build/fuzz/$target" -merge=1 "$merged" "$corpus" "$scratch" >/dev/null 2>&1
    rm -rf "$corpus" "$scratch"
    mv "$merged" "$corpus"
    echo "$target: $(find "$corpus" -type f | wc -l) inputs, $(du -sk "$corpus" | cut -f1) KiB"
done
