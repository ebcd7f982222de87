#!/usr/bin/env bash
# The service as a cluster on this machine: a PostgreSQL 15 server, three falbrin-service
# processes sharing its database and HAProxy in front of them (health checks on /status, the
# caller's address passed on in X-Forwarded-For), everything on 127.0.0.1.
#
#   scripts/run-cluster.sh [BUILD_DIR]              runs until Ctrl-C, then stops everything
#   scripts/run-cluster.sh start DIR [BUILD_DIR]    starts in the background; DIR/cluster.env
#                                                   names the ports, processes and database
#   scripts/run-cluster.sh stop DIR                 stops what `start` started in DIR
#
# Each process plays the tables given to it (--tables) on a game-server port range of its own and
# records that in the database, so every table record names the process that plays the table.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pgbin=/usr/lib/postgresql/15/bin
processes=3

as_server=()
if [ "$(id -u)" -eq 0 ]; then
    as_server=(runuser -u postgres --)
fi

free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

# Ten free ports in a row for a game server; prints the first.
free_range() {
    python3 - <<'EOF'
import random, socket
for _ in range(200):
    base = random.randint(20000, 60000)
    sockets = []
    try:
        for p in range(base, base + 10):
            s = socket.socket()
            s.bind(("127.0.0.1", p))
            sockets.append(s)
        print(base)
        break
    except OSError:
        pass
    finally:
        for s in sockets:
            s.close()
EOF
}

wait_for_status() {  # PORT: until /status answers (20 s at most)
    for _ in $(seq 200); do
        if curl -fs "http://127.0.0.1:$1/status" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

stop_cluster() {
    local dir=$1
    [ -f "$dir/cluster.env" ] || return 0
    # shellcheck disable=SC1091
    . "$dir/cluster.env"
    [ -z "${HAPROXY_PID:-}" ] || kill "$HAPROXY_PID" 2>/dev/null || true
    for pid in ${SERVICE_PIDS:-}; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in ${SERVICE_PIDS:-}; do
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    "${as_server[@]}" "$pgbin/pg_ctl" -D "$dir/postgres" -m fast stop >/dev/null 2>&1 || true
}

start_cluster() {
    local dir=$1 build=$2
    local service=$build/service/falbrin-service
    [ -x "$service" ] || { echo "no $service (build the falbrin-service target)"; exit 1; }
    [ -x "$pgbin/pg_ctl" ] || { echo "PostgreSQL 15 is not installed (scripts/setup.sh)"; exit 1; }
    command -v haproxy >/dev/null || { echo "haproxy is not installed (scripts/setup.sh)"; exit 1; }
    mkdir -p "$dir"
    chmod 755 "$dir"
    [ ${#as_server[@]} -eq 0 ] || chown postgres "$dir"

    "${as_server[@]}" "$pgbin/initdb" -D "$dir/postgres" -U falbrin -A trust -E UTF8 --no-sync \
        >/dev/null
    local pgport
    pgport=$(free_port)
    "${as_server[@]}" "$pgbin/pg_ctl" -D "$dir/postgres" -l "$dir/postgres.log" -w -t 30 \
        -o "-c listen_addresses=127.0.0.1 -p $pgport -k $dir -c max_connections=200" start \
        >/dev/null
    local url="postgresql://falbrin@127.0.0.1:$pgport/falbrin"
    "$pgbin/createdb" -h 127.0.0.1 -p "$pgport" -U falbrin falbrin

    # Tables 1-4, 5-7 and 8-10.
    local tables=("1-4" "5-7" "8-10")
    local pids="" ports="" bases="" servers=""
    for i in $(seq 1 $processes); do
        local port base
        port=$(free_port)
        base=$(free_range)
        mkdir -p "$dir/service$i"
        "$service" serve --listen "127.0.0.1:$port" --tables-port "$base" --game-host 127.0.0.1 \
            --tables "${tables[$((i - 1))]}" --data "$dir/service$i" --database "$url" \
            --trusted-proxy 127.0.0.1 --threads 8 >"$dir/service$i.out" 2>"$dir/service$i.log" &
        pids="$pids $!"
        ports="$ports $port"
        bases="$bases $base"
        servers="$servers    server service$i 127.0.0.1:$port check inter 500 fall 2 rise 2
"
    done
    for port in $ports; do
        wait_for_status "$port" || { echo "a service did not start (see $dir/service*.log)"; exit 1; }
    done

    local front stats
    front=$(free_port)
    stats=$(free_port)
    cat >"$dir/haproxy.cfg" <<EOF
global
    maxconn 4096
defaults
    mode http
    timeout connect 2s
    timeout client 30s
    timeout server 30s
    option http-keep-alive
    retries 2
    option redispatch
frontend falbrin
    bind 127.0.0.1:$front
    option forwardfor
    default_backend services
frontend stats
    bind 127.0.0.1:$stats
    stats enable
    stats uri /
backend services
    balance roundrobin
    option httpchk GET /status
    http-check expect status 200
$servers
EOF
    haproxy -f "$dir/haproxy.cfg" -db >"$dir/haproxy.log" 2>&1 &
    local haproxy=$!
    cat >"$dir/cluster.env" <<EOF
FRONT_PORT=$front
STATS_PORT=$stats
POSTGRES_URL=$url
SERVICE_PIDS="${pids# }"
SERVICE_PORTS="${ports# }"
SERVICE_TABLE_PORTS="${bases# }"
SERVICE_TABLES="${tables[*]}"
HAPROXY_PID=$haproxy
EOF
    wait_for_status "$front" || { echo "HAProxy did not start (see $dir/haproxy.log)"; exit 1; }
    echo "cluster: http://127.0.0.1:$front (HAProxy; statistics on http://127.0.0.1:$stats/)"
    echo "services:$ports; PostgreSQL: $url"
}

case "${1:-}" in
    start)
        start_cluster "$2" "${3:-$root/build}"
        ;;
    stop)
        stop_cluster "$2"
        ;;
    *)
        dir=$(mktemp -d /tmp/falbrin-cluster.XXXXXX)
        trap 'stop_cluster "$dir"; rm -rf "$dir"' EXIT
        start_cluster "$dir" "${1:-$root/build}"
        echo "Ctrl-C stops the cluster"
        while sleep 3600; do :; done
        ;;
esac
