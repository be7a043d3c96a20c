#!/bin/bash
# Two games meet in the lobby and race each other, each a pilot with a data folder and a script of its own:
#   run.sh SERVER PILOT PROXY WORK CASE
# CASE:
#   built-in  the first game runs the server and relay inside itself; the second names it with the settings file that
#             the first wrote. The first drives away and wins by its lead.
#   lossy     the standalone server, each player behind a proxy with 100 ms of delay and 5 % loss; the same race.
#   kill      the standalone server; the second game is killed mid-race, and the first must see its win within 5 s
#             and find its way back to the menu.
# Both sides must agree on the winner, and in the races that end by a lead on the traffic too: the same cars with the
# same models and paints in the same places.
set -euo pipefail
server=$(realpath "$1") pilot=$(realpath "$2") proxy=$(realpath "$3") work=$(realpath -m "$4") case=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
pids=()
proxies=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done' EXIT

# The longest that the first player may wait, from the kill, to see its win.
readonly kill_seen_limit=5
readonly traffic_gap_limit=20  # m between the master's car and its copy: up to 33 m/s, answers printed up to half a second apart

fail() {
    echo "$*" >&2
    for side in host guest; do
        [ -f "$work/$side.err" ] && { echo "--- the end of $side's log:" >&2; tail -25 "$work/$side.err" >&2; }
    done
    exit 1
}

wait_for_file() {
    for _ in $(seq 300); do [ -s "$1" ] && return 0; sleep 0.1; done
    fail "$1 did not appear"
}

# The port of the [realtime] section of a settings file.
realtime_port() {
    awk '/^\[realtime\]/ { inside = 1; next } /^\[/ { inside = 0 } inside && $1 == "port" { print $3 }' "$1"
}

start_server() {
    "$server" --data-dir "$work/server" --port 0 --realtime-port 0 --player-settings "$work/players.toml" \
        2>"$work/server.err" &
    pids+=($!)
    wait_for_file "$work/players.toml"
}

# A copy of the players' settings whose relay is a proxy of its own for that side.
behind_proxy() {
    local side=$1
    "$proxy" "$(realtime_port "$work/players.toml")" 0.1 0.05 "$work/$side.proxy-port" 2>"$work/$side.proxy.err" &
    pids+=($!)
    proxies+=($!)
    wait_for_file "$work/$side.proxy-port"
    sed "/^\[realtime\]/,/^\[/ s/^port = .*/port = $(cat "$work/$side.proxy-port")/" "$work/players.toml" \
        >"$work/$side.toml"
}

start_pilot() {
    local side=$1 race=$2
    shift 2
    mkdir -p "$work/$side/data" && chmod 700 "$work/$side/data"
    cat "$here/${side}_lobby.pilot" "$here/${side}_$race.pilot" >"$work/$side.pilot"
    (cd "$work/$side" && exec "$pilot" --real-time --data-dir "$work/$side/data" "$@" "$work/$side.pilot" \
        >"$work/$side.out" 2>"$work/$side.err") &
    pids+=($!)
}

# The traffic of a `print online` answer, a car a line: view model paint x z.
traffic_of() {
    sed -n "$2p" "$1" | grep -o '"view":[0-9]*,"model":-\?[0-9]*,"paint":-\?[0-9]*,"x":[-0-9.e]*,"z":[-0-9.e]*' |
        sed 's/"[a-z]*"://g; s/,/ /g' | sort
}

compare_traffic() {
    traffic_of "$work/host.out" 2 >"$work/host.traffic"
    traffic_of "$work/guest.out" 2 >"$work/guest.traffic"
    [ -s "$work/host.traffic" ] || fail "the host told of no traffic"
    join "$work/host.traffic" "$work/guest.traffic" | awk -v limit="$traffic_gap_limit" '
        { shared++ }
        $2 != $6 || $3 != $7 { print "car " $1 ": model " $2 " paint " $3 " on the host, model " $6 " paint " $7 " on the guest"; bad++ }
        { dx = $4 - $8; dz = $5 - $9; if (dx * dx + dz * dz > limit * limit) { print "car " $1 " is " sqrt(dx * dx + dz * dz) " m from its copy"; bad++ } }
        END { print shared " cars seen on both sides"; exit bad > 0 || shared == 0 }' >"$work/traffic.report" ||
        fail "the two sides see different traffic: $(cat "$work/traffic.report")"
    local hosts shared
    hosts=$(wc -l <"$work/host.traffic")
    shared=$(join "$work/host.traffic" "$work/guest.traffic" | wc -l)
    # A car or two may be switching on or off at the moment of the answers.
    [ $((shared * 10)) -ge $((hosts * 8)) ] || fail "the guest sees $shared of the host's $hosts traffic cars"
    cat "$work/traffic.report"
}

case $case in
built-in)
    start_pilot host lead
    wait_for_file "$work/host/data/player-settings.toml"
    start_pilot guest lead --settings "$work/host/data/player-settings.toml"
    ;;
lossy)
    start_server
    behind_proxy host
    behind_proxy guest
    start_pilot host lead --settings "$work/host.toml"
    start_pilot guest lead --settings "$work/guest.toml"
    ;;
kill)
    start_server
    start_pilot host kill --settings "$work/players.toml"
    start_pilot guest kill --settings "$work/players.toml"
    ;;
*)
    fail "no case $case"
    ;;
esac
host_pid=${pids[-2]} guest_pid=${pids[-1]}

if [ "$case" = kill ]; then
    # Killed outright once it drives: the relay must find out by the silence alone.
    for _ in $(seq 1800); do [ -s "$work/guest.out" ] && break; sleep 0.1; done
    [ -s "$work/guest.out" ] || fail "the guest never raced"
    kill -9 "$guest_pid"
    killed=$(date +%s.%N)
    for _ in $(seq 600); do [ "$(wc -l <"$work/host.out")" -ge 2 ] && break; sleep 0.05; done
    seen=$(date +%s.%N)
    [ "$(wc -l <"$work/host.out")" -ge 2 ] || fail "the host did not see its win"
    awk -v a="$killed" -v b="$seen" -v limit="$kill_seen_limit" 'BEGIN {
        printf "the host saw its win %.1f s after the kill\n", b - a; exit (b - a > limit) }' ||
        fail "the host saw its win too late"
    wait "$host_pid" || fail "the host's run failed"
else
    wait "$host_pid" || fail "the host's run failed"
    wait "$guest_pid" || fail "the guest's run failed"
    compare_traffic
fi
if [ ${#proxies[@]} -gt 0 ]; then
    kill -TERM "${proxies[@]}"
    wait "${proxies[@]}" || true
    cat "$work"/*.proxy.err
    grep -q -E 'dropped [1-9]' "$work"/*.proxy.err || fail "the proxies lost nothing"
fi
echo "$case: both sides agree"
