#!/usr/bin/env bash
# Plays the real program in a real window with real mouse events: from the splash to a fight, and out
# again by SIGTERM. Usage: xvfb-run desktop.sh BIN_FOLDER
source "$(dirname "$0")/window.sh"

if DISPLAY='' "$bin/fennowcrag" --data-dir "$data" 2>"$log"; then
    fail "the game started without a display"
fi
[[ $(wc -l <"$log") == 1 ]] || fail "a missing display should take one line to say"

start_game

click_until 270 765 'State: Battle$'
click_until 410 895 'State: PVESpin$'
click_until 270 895 'State: PVEBattle$'
logged_within 'Event.Level.Start' 60 || fail "the fight never began"

kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly"
game=
! grep -qE 'unhandled exception|could not open' "$log" || fail "the game logged a fault"

# The free spin was the last thing to change in the save.
echo 'expect freeSpinLevel 1' | "$bin/drive" --data-dir "$data" -
