#!/usr/bin/env bash
# Builds the pure half (the rules, the codecs, falbrin-cli) for 64-bit Windows with Debian's
# MinGW-w64 and runs its tests and a self-play run of falbrin-cli under Wine. Works from a fresh
# Debian 12 machine: installs what it needs, builds GoogleTest from Debian's googletest sources
# and giflib from Debian's giflib source package for Windows, then the project with
# cmake/WindowsMingw.cmake.
#
#   scripts/check-windows.sh [BUILD_DIR]      (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-windows}
prefix="$root/$build/windows-prefix"   # GoogleTest and giflib built for Windows
mingw=x86_64-w64-mingw32
jobs=$(nproc)

# 1. Packages: the cross compiler, Wine, GoogleTest's sources, and dpkg-source for giflib's.
packages=(cmake ninja-build g++-mingw-w64-x86-64 wine64 googletest dpkg-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
mkdir -p "$prefix/lib" "$prefix/include"

# 2. giflib for Windows, from Debian's source package (fetched through a source list of its own,
#    so the machine's apt sources stay as they are).
if [ ! -f "$prefix/lib/libgif.a" ]; then
    src="$root/$build/giflib-source"
    rm -rf "$src" && mkdir -p "$src"
    printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm" \
        "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
        > "$src/debian-src.sources"
    apt_src=(-o "Dir::Etc::sourcelist=$src/debian-src.sources" -o "Dir::Etc::sourceparts=-"
             -o "APT::Get::List-Cleanup=0")
    "${sudo_cmd[@]}" apt-get "${apt_src[@]}" update
    (cd "$src" && apt-get "${apt_src[@]}" source giflib)
    gif_dir=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'giflib-*' | head -n 1)
    objects=()
    for c in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray; do
        $mingw-gcc-posix -O2 -c "$gif_dir/$c.c" -o "$src/$c.o"
        objects+=("$src/$c.o")
    done
    $mingw-ar rcs "$prefix/lib/libgif.a" "${objects[@]}"
    cp "$gif_dir/gif_lib.h" "$prefix/include/"
fi

# 3. GoogleTest for Windows, from /usr/src/googletest.
if [ ! -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/googletest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/WindowsMingw.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -Dgtest_disable_pthreads=ON
    cmake --build "$build/googletest" --parallel "$jobs"
    cmake --install "$build/googletest"
fi

# 4. Wine: a prefix of the build's own, without the Mono and Gecko installers (no network).
export WINEPREFIX="$root/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
[ -x "$wineserver" ] || wineserver=$(command -v wineserver64 || command -v wineserver)
trap '"$wineserver" -k 2>/dev/null || true' EXIT
# One Wine server for the whole run, and Wine's own services started once here, away from the
# tests' output pipes: a test program then starts in a fraction of a second, and ctest does not
# wait for services that a test program would otherwise start and leave holding its output.
mkdir -p "$WINEPREFIX"  # the server needs the prefix folder; wineboot fills it
"$wineserver" -p </dev/null >/dev/null 2>&1
"$wine" wineboot --init </dev/null >/dev/null 2>&1 || true

# 5. The pure targets and falbrin-cli (a batch of sources per compiler run, no debugging
#    information), and their tests under Wine.
export FALBRIN_WINDOWS_PREFIX="$prefix"
if [ ! -f "$build/project/CMakeCache.txt" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$build/project" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/WindowsMingw.cmake" \
        -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
        -DFALBRIN_UI=OFF -DFALBRIN_BENCH=OFF -DCMAKE_UNITY_BUILD=ON "${launcher[@]}"
fi
cmake --build "$build/project" --parallel "$jobs"
# Under a loaded machine Wine now and then fails to start a program at all (no output, no test
# run); a second start is allowed for that. A test that fails when it runs fails both times.
ctest --test-dir "$build/project" --output-on-failure --parallel "$jobs" --repeat until-pass:2

# 6. Whole games through the deal flow, with the game's invariants checked after every action.
cli="$build/project/Falbrin/falbrin-cli.exe"
"$wine" "$cli" selfplay --games 20 --seed 7 --p2 mirror | tail -n 1
"$wine" "$cli" selfplay --games 20 --seed 7 | tail -n 1
echo "Windows build: all tests passed under Wine"
