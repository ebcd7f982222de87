#!/bin/sh
# install_test.sh BUILD_DIR APP_ID
# Installs the build into a temporary DESTDIR with the prefix /usr, then:
#  1. starts the installed game offscreen with a fresh home: it seeds the player's folder
#     ~/.local/share/Falbrin with the club and statistics files and saves its settings there,
#     and writes nothing into the installed tree;
#  2. starts it again: it reads the settings the player left there (a name put into them) and
#     keeps them;
#  3. starts a portable copy (the executable in a writable folder of its own with the delivered
#     files): it keeps its files beside the executable, as a build tree does;
#  4. validates the desktop entry and the AppStream metainfo, and finds the icons and man pages;
#  5. verifies the service's systemd unit;
#  6. starts the installed service: a new data folder gets the shipped advertising pictures.
set -eu
build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install"; }
usr="$work/dest/usr"
delivered="$usr/share/falbrin/Falbrin"

# start HOME PROGRAM: one start of the game, closed as soon as its start-up is done.
start() {
    mkdir -p "$1/runtime"
    chmod 700 "$1/runtime"
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$1" XDG_RUNTIME_DIR="$1/runtime" \
        QT_QPA_PLATFORM=offscreen timeout 120 "$2" --quit-after-start ||
        fail "$2 did not start and end cleanly"
}

# 1. First start of the installed game.
home="$work/home"
mkdir -p "$home"
start "$home" "$usr/bin/falbrin"
player="$home/.local/share/Falbrin"
for f in Falbrin.clb Falbrin.net Falbrin.sta; do
    cmp -s "$delivered/$f" "$player/$f" || fail "$f not seeded into $player"
done
[ -f "$player/Falbrin.ini" ] || fail "settings not saved into $player"
leftovers=$(find "$usr" -name 'Falbrin.ini' -o -name 'History' -o -name '*.tmp')
[ -z "$leftovers" ] || fail "the game wrote into the installed tree: $leftovers"

# 2. Second start: the settings with a player's name are read from the player's folder and
# saved again as they are; the club and statistics are not seeded again.
sed -i '24s/.*/Tester\r/' "$player/Falbrin.ini"
cp "$player/Falbrin.ini" "$work/ini-before"
start "$home" "$usr/bin/falbrin"
sed -n '24p' "$player/Falbrin.ini" | grep -q '^Tester' ||
    fail "the second start did not keep the settings it found"
cmp -s "$work/ini-before" "$player/Falbrin.ini" || fail "the settings changed on a plain start"

# 3. A portable copy keeps its files in its own folder, as the build tree does.
portable="$work/portable"
mkdir -p "$portable"
cp -r "$usr/share/falbrin/." "$portable/"
cp "$usr/bin/falbrin" "$portable/Falbrin/"
home2="$work/home2"
mkdir -p "$home2"
start "$home2" "$portable/Falbrin/falbrin"
[ -f "$portable/Falbrin/Falbrin.ini" ] || fail "the portable copy did not save beside itself"
[ ! -e "$home2/.local/share/Falbrin" ] || fail "the portable copy wrote into the home"

# 4. Desktop entry, AppStream, icons, man pages, licence.
desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo"
for size in 16 22 24 32 48 64 128 256 512; do
    [ -s "$usr/share/icons/hicolor/${size}x${size}/apps/falbrin.png" ] || fail "icon $size"
done
[ -s "$usr/share/icons/hicolor/scalable/apps/falbrin.svg" ] || fail "SVG icon"
for page in man6/falbrin.6 man1/falbrin-cli.1; do
    [ -s "$usr/share/man/$page" ] || fail "man page $page"
done
[ -x "$usr/bin/falbrin-cli" ] || fail "falbrin-cli"
[ -s "$usr/share/doc/falbrin/LICENSE" ] || fail "licence"
# 5. The service's systemd unit, checked against the installed tree where systemd-analyze is at
# hand (no man-page lookup: the host's manual database does not know the DESTDIR).
unit="$usr/lib/systemd/system/falbrin-service.service"
if [ -f "$unit" ] && command -v systemd-analyze >/dev/null; then
    systemd-analyze verify --man=no --recursive-errors=no --root="$work/dest" "$unit" ||
        fail "systemd unit"
fi
# 6. The service's shipped music and advertising pictures reach a new data folder.
if [ -x "$usr/bin/falbrin-service" ]; then
    ls "$usr/share/falbrin-service/pictures/"adv-*.jpg >/dev/null 2>&1 || fail "service pictures"
    "$usr/bin/falbrin-service" serve --listen 127.0.0.1:0 --tables-port 0 \
        --data "$work/service-data" >"$work/service.out" 2>&1 &
    service_pid=$!
    for _ in $(seq 100); do
        grep -q "^listening on" "$work/service.out" && break
        sleep 0.1
    done
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
    grep -q "^listening on" "$work/service.out" || fail "installed service did not start"
    [ -s "$work/service-data/pictures/adv-falbrin.jpg" ] || fail "service data folder pictures"
fi
echo "install tree: OK"
