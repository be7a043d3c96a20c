#!/bin/bash
# A record uploaded at quit from one data folder, through a standalone server that is then killed and started
# again on the same data, comes back into a new data folder signed in with the same account.
#   restore.sh SERVER PILOT WORK
set -euo pipefail
server=$1 pilot=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true' EXIT

start_server() {
    rm -f "$work/settings.toml"
    "$server" --data-dir "$work/server" --port 0 --player-settings "$work/settings.toml" 2>>"$work/server.err" &
    pid=$!
    for _ in $(seq 100); do [ -s "$work/settings.toml" ] && return 0; sleep 0.1; done
    echo "the server wrote no settings" >&2
    return 1
}

start_server
"$pilot" --data-dir "$work/first" --settings "$work/settings.toml" "$here/upload.pilot" 2>"$work/first.err"
# Killed outright: what it acknowledged must already be on disk.
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
start_server

mkdir -p "$work/second"
chmod 700 "$work/second"
cp "$work/first/account.id" "$work/second/"
if ! "$pilot" --data-dir "$work/second" --settings "$work/settings.toml" "$here/restore.pilot" 2>"$work/second.err"; then
    tail -40 "$work/second.err" >&2
    exit 1
fi
echo "the record came back"
