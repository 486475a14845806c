#!/usr/bin/env bash
# Kills the real program while groups are being moved about the board: at a random moment, or every other time
# as soon as a write has begun. Each save must load, whole and no older than the one before.
# Usage: xvfb-run kills.sh BIN_FOLDER KILLS
source "$(dirname "$0")/window.sh"

# The kill before may have left a temporary file of its own.
is_writing() { [[ $data/User/prefs.dat.tmp -nt $data/started ]]; }

shuffle_the_board() {
    while true; do
        point_at $((120 + RANDOM % 300)) $((460 + RANDOM % 120))
        xdotool mousedown 1 sleep 0.1
        point_at $((120 + RANDOM % 300)) $((460 + RANDOM % 120))
        xdotool sleep 0.1 mouseup 1
    done
}

saved() { echo "get $1" | "$bin/drive" --data-dir "$data/copy" - 2>>"$log" | cut -d= -f2; }

# Groups that cannot merge, so that there are always as many of them.
groups=$(for slot in {0..20}; do printf '{"type":%d,"level":9,"slot":%d},' $((slot % 10 + 1)) "$slot"; done)
printf 'set soldiers {"list":[%s]}\nset gem 1234\n' "${groups%,}" | "$bin/drive" --data-dir "$data" - 2>"$log"

version=0
in_mid_write=0
for ((kill = 1; kill <= $2; ++kill)); do
    touch "$data/started"
    start_game --scene MainScene
    click_until 270 765 'State: Battle$'
    shuffle_the_board 2>/dev/null &
    hand=$!

    sleep "1.$((RANDOM % 10))$((RANDOM % 10))"
    deadline=$((SECONDS + 20))
    while ((kill % 2 == 0 && SECONDS < deadline)) && ! is_writing; do :; done
    kill -KILL "$game" "$hand" || fail "the game had died by itself"
    wait "$game" "$hand" 2>/dev/null || true
    game=
    xdotool mouseup 1
    ! is_writing || ((++in_mid_write))

    # From a copy, so that the next start meets just what this one left.
    rm -rf "$data/copy"
    mkdir "$data/copy"
    cp -r "$data/User" "$data/copy"
    before=$version
    version=$(saved version)
    ((version >= before)) || fail "kill $kill: the save went back from version $before to $version"
    [[ $(saved soldiers | grep -o '"level":9' | wc -l) == 21 && $(saved gem) == 1234 ]] ||
        fail "kill $kill: the save has lost something"
    [[ -z $(find "$data" -name '*.bad*') ]] || fail "kill $kill: the save was set aside as damaged"
done
echo "kills=$2 in_mid_write=$in_mid_write writes=$version"
