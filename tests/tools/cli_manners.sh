#!/usr/bin/env bash
# How falbrin-cli answers a request for its usage and an unknown command: the usage on standard
# output with status 0, or an error line and the usage on standard error with status 2.
# usage: cli_manners.sh FALBRIN-CLI
set -u
cli=$1
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

expect() {  # description, expected status, stream that must hold the usage (out|err), status
    local what=$1 status=$2 stream=$3 got=$4 usage_file=$out other_file=$err
    if [ "$stream" = err ]; then
        usage_file=$err
        other_file=$out
    fi
    local fault=""
    [ "$got" = "$status" ] || fault="status $got"
    grep -q '^usage: falbrin-cli COMMAND' "$usage_file" || fault="$fault, no usage on std$stream"
    grep -q '^  selfplay ' "$usage_file" || fault="$fault, no command list"
    [ -s "$other_file" ] && fault="$fault, the other stream is not empty"
    if [ -n "$fault" ]; then
        echo "FAIL $what: $fault"
        failures=$((failures + 1))
    else
        echo "ok   $what"
    fi
}

for args in --help -h ""; do
    # shellcheck disable=SC2086
    "$cli" $args >"$out" 2>"$err"
    expect "falbrin-cli $args" 0 out $?
done
"$cli" no-such-command >"$out" 2>"$err"
expect "unknown command" 2 err $?
if ! head -n1 "$err" | grep -qx 'error: unknown command "no-such-command"'; then
    echo "FAIL unknown command: first line [$(head -n1 "$err")]"
    failures=$((failures + 1))
fi
exit $((failures > 0))
