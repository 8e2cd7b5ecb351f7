#!/usr/bin/env bash
# usage: play_in_wine.sh STAGE (on an X display of its own)
# Clicks through the launcher with dyxhost.exe in the engine's place. The engine opens a console window of its own, so
# we type "save" into that window and read in the saved game what was being played.
set -euo pipefail

stage=$(realpath "$1")
scripts=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
trap 'wineserver -k || true; wineserver -w; rm -rf "$work"' EXIT

# Points in the window; launcher/win32/form.cpp has the layout.
readonly COOPERATIVE='60 59' RED_VS_BLUE='60 119' ADD_BOT='70 224' LAUNCH='350 427' STORY='530 427'

fail() {
    echo "wine: $*" >&2
    exit 1
}

# wait_for WHAT COMMAND...
wait_for() {
    local deadline=$((SECONDS + 90))
    until "${@:2}" >/dev/null; do
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.2
    done
}

find_launcher() { xdotool search --onlyvisible --name '^DYX Launcher$'; }
find_console() { xdotool search --onlyvisible --class conhost; }
console_closed() { ! find_console; }

click() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove --window "$(find_launcher)" "$x" "$y" click 1 sleep 0.3
}

# save_and_quit NAME
save_and_quit() {
    wait_for "the engine's console" find_console
    xdotool mousemove --window "$(find_console)" 100 100 windowfocus --sync "$(find_console)" sleep 1
    xdotool type --delay 30 $'frames 20\r'"save $1"$'\rquit\r'
    wait_for "the engine to quit" console_closed
}

# expect FILE PATTERN
expect() { grep -aqE "$2" "$1" || fail "$1 does not hold $2"; }

# expect_cvar SAVE NAME VALUE
expect_cvar() { expect "save/$1/server.cfg" "\\b$2\"? \"?$3\\b"; }

timeout 300 wineboot --init >"$work/boot.log" 2>&1 || fail "could not start: $(cat "$work/boot.log")"
"$scripts/play_demo.sh" "$stage" wine dyxhost.exe

# A space in the path, as in most players' folders.
cp -r "$stage" "$work/the game"
cd "$work/the game/dyx"
mv ../dyxhost.exe ../ruvok2.exe
printf '// one bot\r\nTestpilot ulk2/green red\r\n' >bots.cfg
cp maps/dyxdm1.map maps/dyx0.map

wine launcher.exe &
wait_for "the launcher" find_launcher

click "$RED_VS_BLUE"
click "$ADD_BOT"
click "$LAUNCH"
save_and_quit match
expect_cvar match deathmatch 1
expect_cvar match dyx_team 1
expect save/match/level.sav dyxdm1
expect save/match/game.sav Testpilot

click "$COOPERATIVE"
click "$STORY"
save_and_quit story
expect_cvar story coop 1
expect save/story/level.sav dyx0
