#!/usr/bin/env bash
# real_window.sh BUILD-FOLDER [wine]: the launcher as a user meets it, in a real window and with a real mouse.
source "$(dirname "$0")/../../scripts/lib/common.sh"

build=$1 emulator=${2:-env} suffix=${2:+.exe}
scratch=$(mktemp -d)
install="$scratch/Spiele für Jörg"
mkdir "$install"
cd "$install"
$emulator "$build/tests/make_sample_install$suffix"
cp "$build/$PROGRAM$suffix" .

openbox >/dev/null 2>&1 &
# shellcheck disable=SC2046
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT

# expect WHAT COMMAND...: waits for the command to succeed.
expect() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || die "expected: $what"
        sleep 0.2
    done
    echo "ok: $what"
}

launcher() { $emulator "./$PROGRAM$suffix" "$@"; }
exits_with() {
    local wanted=$1 code=0
    shift
    "$@" >output.txt 2>&1 || code=$?
    ((code == wanted))
}
shown() { xdotool search --onlyvisible --name '^ZRV Vedezorivavar$'; }
minimised() { ! shown; }
stored() { grep -q "^$1" zrv-start.env; }
game_variables() { tr -d '\r' | grep -E '^(ZRV|HVR|KIRX|VNT)_' | sort; }

# The button is held for a while: a slow machine may draw only a few frames a second.
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.5 mousedown 1 sleep 0.5 mouseup 1 sleep 0.5; }
tap() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.5 mousedown 1 mouseup 1 sleep 0.5; }
bring_back() { xdotool windowactivate --sync "$window" sleep 1; }

# play IGNORES-CLOSE
play() {
    echo "0 0 $1 0" >stand-in.txt
    rm -f stand-in-CENTER.record
    click 420 313
    expect "PLAY starts the game" test -s stand-in-CENTER.record
    expect "the launcher steps aside" minimised
}

expect "an unknown option exits with 2" exits_with 2 launcher --Demo
expect "and is named" grep -q "^ZRVZizazuvirudoz: unknown option --Demo" output.txt
if [[ -z $suffix ]]; then
    DISPLAY='' expect "no display exits with 3" exits_with 3 launcher
    expect "and says so" grep -q "^FAIL: no window / OpenGL" output.txt
    DISPLAY='' expect "the settings are saved without a display" \
        exits_with 0 launcher --save-settings --settings "$scratch/saved.env"
    expect "and the report says where" grep -qx "saved $scratch/saved.env" output.txt
fi

ZRV_STALE=1 launcher --page about &
launcher_job=$!
expect "the window opens" shown
sleep 3
window=$(shown | head -n 1)
click 120 114 # the sidebar's Play row

play 0
expect "the game gets what the settings file holds, and nothing stale" \
    diff <(tr '\0' '\n' <stand-in-CENTER.record | sed -n 's/^V//p' | game_variables) <(game_variables <zrv-start.env)
bring_back
click 680 313
expect "Stop closes the game" stored ZRVL_LAST_MINUTES=0
expect "normally" stored ZRVL_LAST_EXIT=0

play 1
bring_back
click 680 313
click 680 313
expect "a second Stop ends a game that will not close" stored ZRVL_LAST_EXIT=1

rm -f stand-in-CENTER.record
tap_starts_game() { tap 420 313 && sleep 1 && test -s stand-in-CENTER.record; }
expect "a click shorter than a frame counts" tap_starts_game
expect "the launcher steps aside" minimised
for game in $(pgrep -x ZRV.exe); do
    [[ ! /proc/$game/cwd -ef $install ]] || kill -KILL "$game"
done
expect "the window comes back when the game ends" shown

# The key goes to the window with the focus, which a busy desktop may not have handed over yet.
focused() { xdotool windowactivate --sync "$window" sleep 0.5 && [[ $(xdotool getwindowfocus) == "$window" ]]; }
expect "the window has the focus" focused
xdotool key alt+F4
expect "closing the window quits" bash -c "! kill -0 $launcher_job"
wait "$launcher_job"
