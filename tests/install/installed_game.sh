#!/usr/bin/env bash
# Installs the game into a fresh prefix and starts it from there, away from the build folder: the game must find its
# fonts and its intro beside it, run, and quit properly when asked. The pilot, copied beside the installed game, then
# checks in virtual time that the showroom comes up with its texts.
#   installed_game.sh BUILD_FOLDER PILOT WORK_FOLDER
set -euo pipefail
build=$1 pilot=$2 work=$3
prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work/elsewhere"
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$work/elsewhere"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# Real time: long enough for the intro and the showroom's first frames on a busy machine.
"$prefix/bin/dravelin" --data-dir "$work/game-data" >"$work/game.out" 2>"$work/game.err" &
game=$!
sleep 6
if ! kill -TERM $game 2>/dev/null; then
    echo "the installed game stopped by itself:" >&2
    cat "$work/game.err" >&2
    exit 1
fi
status=0
wait $game || status=$?
if [ $status -ne 0 ] || ! grep -q "Dravelin stops" "$work/game.err"; then
    echo "the installed game did not quit properly (status $status):" >&2
    cat "$work/game.err" >&2
    exit 1
fi
# What the game logs when a file that it ships is not where it looks.
if grep -E "cannot be read|missing|Caught" "$work/game.err" >&2; then
    echo "the installed game did not find what it ships" >&2
    exit 1
fi

cp "$pilot" "$prefix/bin/"
printf '%s\n' 'until scene DaduvazIdezOvov 20' 'wait 1' 'expect text "Pipit"' 'expect text "25,000"' >"$work/showroom.pilot"
"$prefix/bin/$(basename "$pilot")" --data-dir "$work/pilot-data" "$work/showroom.pilot" 2>"$work/pilot.err" || {
    cat "$work/pilot.err" >&2
    exit 1
}
if grep -E "cannot be read|missing|Caught" "$work/pilot.err" >&2; then
    echo "the pilot beside the installed game did not find what the game ships" >&2
    exit 1
fi
echo "the installed game runs from $prefix"
