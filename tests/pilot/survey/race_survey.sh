#!/bin/bash
# Drives races through the pilot and tabulates what the traffic asked of the driver and what each run paid: one row a
# race, then the spread of the runs that did not crash. Not a test; rerun it after changing the traffic or its values.
#   race_survey.sh PILOT WORK [SECONDS] [SEEDS] [SCENES]
# SECONDS of driving after the countdown (126), SEEDS and SCENES as lists ("1 2 3 4", the three highways).
# DRIVER=straight holds the throttle in the starting lane instead of weaving: a careless run. CAR names the car to
# drive instead of the starter car. JOBS (3) races at once.
set -euo pipefail
pilot=$1 work=$2 seconds=${3:-126} seeds=${4:-"1 2 3 4"} scenes=${5:-"HighwaySunny HighwayNight HighwayRainy"}
driver=${DRIVER:-weave} car=${CAR:-} jobs=${JOBS:-3}
step=3            # s between two looks at the race
early=15          # s: the race's first seconds
per_km=1400 per_near_miss=250 per_overspeed_second=50
mkdir -p "$work"

script() {
    echo "pref SelectedModeIndex 0"
    [ -n "$car" ] && echo "record {\"CurrentCar\": \"$car\"}"
    echo "load $1"
    echo 'until text "GO!" 10'
    [ "$driver" = straight ] && echo "key up down"
    local driven=0
    while [ "$driven" -lt "$seconds" ]; do
        if [ "$driver" = straight ]; then echo "wait $step"; else echo "drive $step"; fi
        echo "print race"
        driven=$((driven + step))
    done
}

race() {
    local scene=$1 seed=$2 run="$work/$1-$2"
    rm -rf "$run" && mkdir -p "$run"
    script "$scene" >"$run/race.pilot"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$pilot" --data-dir "$run/data" --seed "$seed" "$run/race.pilot" \
        >"$run/race.jsonl" 2>"$run/log.txt" || echo "$scene $seed: the pilot failed, see $run/log.txt" >&2
}
export -f race script
export pilot work seconds step driver car

for scene in $scenes; do for seed in $seeds; do echo "$scene $seed"; done; done |
    xargs -P "$jobs" -n 2 bash -c 'race "$0" "$1"'

# One member of a line of the race's JSON.
member() { grep -o "\"$1\":[^,}]*" | head -1 | cut -d: -f2 || true; }

printf '%-13s %4s %6s %8s %6s %6s %5s %6s %6s %8s %7s %7s\n' scene seed "dec" "dec/min" "first" km near "over" held crashed pay passed
for scene in $scenes; do
    for seed in $seeds; do
        lines="$work/$scene-$seed/race.jsonl"
        [ -s "$lines" ] || continue
        last=$(tail -1 "$lines")
        # Without the pilot's driver nothing counts the seconds driven: the looks at the race until the crash do.
        looks=$(grep -c . "$lines")
        crashedAt=$(grep -n '"crashed":true' "$lines" | head -1 | cut -d: -f1 || true)
        timed=$(( ${crashedAt:-$looks} * step ))
        first=$(awk -v early="$early" -F'"driven":' '{ split($2, d, "}"); if (d[1] + 0 >= early - 0.01) { print; exit } }' \
            "$lines" | member decisions)
        awk -v scene="$scene" -v seed="$seed" -v first="${first:-0}" \
            -v decisions="$(member decisions <<<"$last")" -v driven="$(member driven <<<"$last")" -v timed="$timed" \
            -v km="$(member distance <<<"$last")" -v near="$(member nearMisses <<<"$last")" \
            -v over="$(member highSpeed <<<"$last")" -v held="$(member held <<<"$last")" \
            -v crashed="$(member crashed <<<"$last")" -v passed="$(member passed <<<"$last")" \
            -v a="$per_km" -v b="$per_near_miss" -v c="$per_overspeed_second" 'BEGIN {
                if (driven + 0 == 0) driven = timed
                pay = int(km * a) + near * b + int(over * c)
                when = crashed == "true" ? sprintf("%.0fs", driven) : "-"
                printf "%-13s %4d %6d %8.1f %6d %6.2f %5d %6.1f %5.0f%% %8s %7d %7d\n", scene, seed, decisions,
                    decisions * 60 / driven, first, km, near, over, 100 * held / driven, when, pay, passed
            }'
    done
done | tee "$work/table.txt"

# The spread of the runs that did not crash.
awk '$10 == "-" { n++; for (i = 4; i <= 12; i++) { v = $i + 0; if (n == 1 || v < lo[i]) lo[i] = v; if (n == 1 || v > hi[i]) hi[i] = v } }
     END { if (n) printf "%d runs without a crash: dec/min %.1f to %.1f, first %ds %d to %d, km %.2f to %.2f, near %d to %d, pay %d to %d\n",
               n, lo[4], hi[4], '"$early"', lo[5], hi[5], lo[6], hi[6], lo[7], hi[7], lo[11], hi[11] }' "$work/table.txt"
awk '$10 != "-" { n++ } END { printf "%d of %d runs crashed\n", n, NR }' "$work/table.txt"
