#!/usr/bin/env bash
# The file doctor of falbrin-cli on files that are not data files: a named pipe with no writer,
# the endless device /dev/zero, a 50 MB file and a file that cannot be read. Each command must
# answer with its reason instead of waiting or filling memory (a hang is cut after 10 seconds
# and fails the test).
# usage: doctor_special_files.sh FALBRIN-CLI
set -u
cli=$1
folder=$(mktemp -d)
trap 'chmod -R u+rwx "$folder"; rm -rf "$folder"' EXIT
failures=0

mkfifo "$folder/pipe"
truncate -s 50M "$folder/big"
# A loop of links exists but can never be opened, even by root.
ln -s loop-b "$folder/loop-a"
ln -s loop-a "$folder/loop-b"
cases=("$folder/pipe not-a-regular-file" "/dev/zero not-a-regular-file"
       "$folder/big too-large" "$folder/loop-a unreadable")
if [ "$(id -u)" != 0 ]; then
    echo secret > "$folder/locked"
    chmod 000 "$folder/locked"
    cases+=("$folder/locked unreadable")
else
    echo "note: running as root, who reads any file whatever its mode: the mode-000 case is" \
         "skipped, the loop of links stands for an unreadable file"
fi

check() {  # description, expected, got
    if [ "$2" != "$3" ]; then
        echo "FAIL $1: expected [$2], got [$3]"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}

for entry in "${cases[@]}"; do
    file=${entry% *}
    reason=${entry##* }
    for command in profile stats history; do
        out=$(timeout 10 "$cli" "$command" "$file" 2>/dev/null)
        code=$?
        check "$command $file" "valid=0 reason=$reason 1" "$out $code"
    done
    err=$(timeout 10 "$cli" settings "$file" 2>&1 >/dev/null)
    code=$?
    check "settings $file" "note: $file: $reason, the defaults follow 0" "$err $code"
done
exit $((failures > 0))
