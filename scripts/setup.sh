#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running Falbrin needs.
# Safe to run again; it only installs what is missing.
set -euo pipefail

packages=(
    # tool chain
    build-essential cmake ninja-build pkg-config git clang libclang-rt-14-dev clang-format clang-tidy
    # Qt 6 and the libraries behind its platform pieces
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libgif-dev libfluidsynth-dev timgm6mb-soundfont libcurl4-openssl-dev
    # tests, benchmarks and looking at the program
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth imagemagick gifsicle python3 python3-pil
    libpulse-dev pulseaudio
    # the companion service: HTTP (Boost.Beast; cpp-httplib for the tests' clients), stores,
    # password hashes; PostgreSQL for its tests; HAProxy in front of its cluster, wrk to load it
    libboost1.81-dev libcpp-httplib-dev libsqlite3-dev libsodium-dev libpq-dev postgresql python3-pyftpdlib
    haproxy wrk curl
    fluidsynth lame
    # artwork, voices and fonts the build turns into resources
    espeak-ng libespeak-ng-dev sox kdegames-card-data-kf5 gnome-cards-data famfamfam-flag-png iso-flags-svg
    sound-theme-freedesktop fonts-noto-color-emoji
    fonts-comic-neue fonts-sil-andika fonts-liberation fonts-terminus fonts-wqy-microhei fonts-dejavu-core
    # checking the installed desktop entry and AppStream metainfo
    desktop-file-utils appstream
    # two real copies clicked through a local-network game and a tournament game
    # (tests/app/lan_xvfb_test.py, tests/app/tournament_xvfb_test.py)
    xdotool python3-pyatspi at-spi2-core dbus-daemon
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
