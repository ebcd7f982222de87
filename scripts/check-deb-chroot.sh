#!/usr/bin/env bash
# Installs the two Debian packages of a build into a fresh Debian 12 (a minimal debootstrap
# chroot, made once and kept as a pristine copy) and checks that they work there:
#  - `apt-get install ./falbrin_*.deb ./falbrin-service_*.deb` pulls every dependency;
#  - the installed game starts offscreen as an ordinary user and seeds ~/.local/share/Falbrin;
#  - falbrin-cli runs;
#  - the service, started as its unit's ExecStart line says (as an unprivileged user, in its
#    state folder: systemd's part, done by hand as a chroot has none), answers /status on
#    loopback and fills its new data folder with the shipped music and pictures.
# Needs root and the Debian mirror. usage: scripts/check-deb-chroot.sh [BUILD_DIR] (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
base=/var/tmp/falbrin-deb12-base
root=/var/tmp/falbrin-deb12-check
[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y debootstrap
(cd "$build" && cpack -G DEB >/dev/null)
if [ ! -x "$base/bin/sh" ]; then
    debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian
fi
rm -rf "$root"
cp -a "$base" "$root"
cleanup() {
    umount -l "$root/proc" 2>/dev/null || true
    umount -l "$root/dev" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
game_deb=$(basename "$(ls "$build"/falbrin_*.deb)")
service_deb=$(basename "$(ls "$build"/falbrin-service_*.deb)")
cp "$build/$game_deb" "$build/$service_deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

in_root apt-get update -q
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$game_deb" \
    "/tmp/$service_deb"
echo "packages installed"

in_root useradd -m player
in_root su player -c "HOME=/home/player QT_QPA_PLATFORM=offscreen timeout 120 falbrin --quit-after-start"
[ -s "$root/home/player/.local/share/Falbrin/Falbrin.clb" ] || { echo "FAIL: no player files"; exit 1; }
echo "game started and seeded the player's folder"
in_root falbrin-cli calendar 2026-12-13 >/dev/null
echo "falbrin-cli runs"

# The unit runs the service as a dynamic user with the state folder /var/lib/falbrin-service,
# both made by systemd; a chroot has no systemd, so the check makes them the same way.
unit="$root/lib/systemd/system/falbrin-service.service"
grep -q '^DynamicUser=yes' "$unit" && grep -q '^StateDirectory=falbrin-service' "$unit" ||
    { echo "FAIL: unexpected unit"; exit 1; }
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
user=falbrin-service
in_root useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
in_root install -d -o "$user" -m 700 /var/lib/falbrin-service
in_root su -s /bin/sh "$user" -c "cd /var/lib/falbrin-service && exec $exec_start" \
    >"$root/tmp/service.out" 2>&1 &
for _ in $(seq 100); do
    grep -q "^listening on" "$root/tmp/service.out" && break
    sleep 0.2
done
address=$(sed -n 's/^listening on //p' "$root/tmp/service.out")
[ -n "$address" ] || { cat "$root/tmp/service.out"; echo "FAIL: service did not start"; exit 1; }
in_root /usr/bin/perl -MIO::Socket::INET -e '
    my $s = IO::Socket::INET->new(PeerAddr => $ARGV[0]) or die "connect: $!";
    print $s "GET /status HTTP/1.0\r\nHost: x\r\n\r\n"; local $/; my $r = <$s>;
    $r =~ /^HTTP\/1\.[01] 200/ && $r =~ /AccPath/ or die "bad reply: $r";' "$address"
pkill -TERM -f "falbrin-service serve" || true
ls "$root/var/lib/falbrin-service/pictures/"adv-*.jpg "$root/var/lib/falbrin-service/music/"*.mp3 \
    >/dev/null || { echo "FAIL: shipped files missing in the data folder"; exit 1; }
echo "service answered /status on $address"
echo "deb on a fresh Debian 12: OK"
