#!/usr/bin/env bash
# Runs a command with a real PostgreSQL 15 server started here, in a temporary folder, listening
# on loopback only, and stopped again whatever the command does; FALBRIN_TEST_POSTGRES names it
# (a postgresql:// address without a database). The server runs as the dedicated user "postgres"
# when this script runs as root (CI), else as the caller.
# Usage: with_postgres.sh COMMAND [ARGUMENTS...]
set -euo pipefail
bin=/usr/lib/postgresql/15/bin
[ -x "$bin/pg_ctl" ] || { echo "PostgreSQL 15 is not installed (scripts/setup.sh)"; exit 1; }

as_server=()
if [ "$(id -u)" -eq 0 ]; then
    as_server=(runuser -u postgres --)
fi
dir=$(mktemp -d /tmp/falbrin-postgres.XXXXXX)
chmod 755 "$dir"
[ ${#as_server[@]} -eq 0 ] || chown postgres "$dir"
stop() {
    "${as_server[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$dir"
}
trap stop EXIT

"${as_server[@]}" "$bin/initdb" -D "$dir/data" -U falbrin -A trust -E UTF8 --no-sync >/dev/null
started=no
for attempt in 1 2 3 4 5; do
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
    if "${as_server[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
        -o "-c listen_addresses=127.0.0.1 -p $port -k $dir" start >/dev/null; then
        started=yes
        break
    fi
done
[ $started = yes ] || { cat "$dir/server.log"; exit 1; }

export FALBRIN_TEST_POSTGRES="postgresql://falbrin@127.0.0.1:$port"
status=0
"$@" || status=$?
exit $status
