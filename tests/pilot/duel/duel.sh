#!/bin/bash
# Two drivers, each a game of its own, meet through a standalone server's relay and race each other.
#   duel.sh SERVER PILOT WORK
set -euo pipefail
server=$1 pilot=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done' EXIT

"$server" --data-dir "$work/server" --port 0 --player-settings "$work/settings.toml" 2>>"$work/server.err" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/settings.toml" ] && break; sleep 0.1; done
[ -s "$work/settings.toml" ] || { echo "the server wrote no settings" >&2; exit 1; }

run() {
    (cd "$work" && "$pilot" --real-time --data-dir "$work/$1" --settings "$work/settings.toml" "$here/$1.pilot" \
        >"$work/$1.out" 2>"$work/$1.err")
}
run host &
host=$!
pids+=($host)
sleep 2
run guest &
guest=$!
pids+=($guest)
status=0
wait "$host" || { echo "the host's game failed:" >&2; tail -30 "$work/host.err" >&2; status=1; }
wait "$guest" || { echo "the guest's game failed:" >&2; tail -30 "$work/guest.err" >&2; status=1; }
[ $status -eq 0 ] || exit 1
for player in host guest; do
    if ! grep -q -E '"(Overtaking|Falling Behind)!"' "$work/$player.out"; then
        echo "the $player's race shows no gap to the other car:" >&2
        cat "$work/$player.out" >&2
        exit 1
    fi
done
echo "both drivers raced each other"

