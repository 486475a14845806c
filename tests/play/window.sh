# What the scripts that play in a real window share. Their first argument is the folder of the programs.
set -euo pipefail
bin=$1
data=$(mktemp -d)
log=$data/log
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$data"' EXIT

# Neither the user's keyring nor the sound card.
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export DBUS_SESSION_BUS_ADDRESS=disabled: ALSOFT_DRIVERS=null

fail() {
    echo "$1"
    cat "$log"
    exit 1
}

logged_within() {
    for ((tenths = 0; tenths < $2 * 10; ++tenths)); do
        grep -q "$1" "$log" && return
        sleep 0.1
    done
    return 1
}

point_at() { xdotool mousemove --window "$window" "$1" "$2"; }

# A button takes no touches while it slides in, and nothing tells from outside when it has arrived.
click_until() {
    for _ in {1..30}; do
        point_at "$1" "$2"
        xdotool click 1
        logged_within "$3" 4 && return
    done
    fail "clicking at $1,$2 never led to: $3"
}

start_game() {
    : >"$log"
    "$bin/fennowcrag" --data-dir "$data" --size 540x960 --verbose "$@" 2>"$log" &
    game=$!
    logged_within 'State: Startup$' 120 || fail "the start screen never came"
    window=$(xdotool search --name '^Fennowcrag$' | tail -n 1)
}
