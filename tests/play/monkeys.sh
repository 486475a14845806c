#!/usr/bin/env bash
# The long run of the monkey*.drive scripts: 5000 actions a seed, with a walk home after every 250. The seed
# also chooses the save, the screen and the language.
# Usage: monkeys.sh BIN_FOLDER SEED...
set -uo pipefail
bin=$1
shift
saves=(New Mid Late)
sizes=(540x960 450x1050 900x1200 1280x720)
languages=(English Chinese ChineseTraditional Japanese Korean)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

script() {
    sed '/^monkey/,$d' "$(dirname "$0")/monkey${saves[seed % 3]}.drive"
    echo "set language ${languages[seed % 5]}"
    for _ in {1..20}; do printf 'monkey 250\nhome\n'; done
}

status=0
for seed in "$@"; do
    options=(--seed "$seed" --size "${sizes[seed % 4]}" --now 1741579200)
    if script | TZ=UTC "$bin/drive" "${options[@]}" - &>"$log" && ! grep 'could not open' "$log"; then
        echo "seed $seed: clean, $(grep '^monkey=' "$log" | tail -n 1)"
    else
        echo "seed $seed: FAILED"
        grep -v '^monkey=' "$log" | tail -n 60
        status=1
    fi
done
exit $status
