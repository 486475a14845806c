#!/usr/bin/env bash
# Fights one mid-game level 200 times, drawing a frame of each fight, and prints the memory in use after every
# twentieth. For a release build. Usage: memory.sh BIN_FOLDER
set -euo pipefail
coproc game { exec stdbuf -oL "$1/drive" --now 1741579200 - 2>/dev/null; }
frame=$(mktemp)
trap 'rm -f "$frame"' EXIT

play() { printf '%s\n' "$@" >&"${game[1]}"; }

play "$(sed '/^monkey/,$d' "$(dirname "$0")/monkeyMid.drive")" 'set freeSpinLevel 49'
for fight in {1..200}; do
    play 'set level 49' 'tap startBattle' 'until Battle' 'tap startBattle' 'tap StartWar' 'wait 6' "shot $frame" \
        'until BattleOver' home
    ((fight % 20 == 0)) || continue
    play 'get heapBytes'
    read -r heap <&"${game[0]}"
    echo "fights=$fight $heap residentKB=$(awk '/VmRSS/ { print $2 }' "/proc/$game_PID/status")"
done
