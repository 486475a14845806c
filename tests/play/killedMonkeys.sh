#!/usr/bin/env bash
# The long run of a logged-in player whose game is killed and whose disk fails: each seed plays rounds of
# random actions, on a disk that is well, full, read-only or 3 s a sync, and then is either killed or walks home
# on a disk that is well again. After each kill the game starts again, logs in to its account, and rests 10 s on
# the start screen: what it holds then must be what it loaded from the disk, so that the cloud copy brought back
# nothing that the disk refused and lost nothing that it held. What the disk held is read from a copy of the data
# folder without the account's database, where no login can change it.
# Usage: killedMonkeys.sh BIN_FOLDER ROUNDS ACTIONS SEED...
set -uo pipefail
bin=$1
rounds=$2
actions=$3
shift 3
here=$(dirname "$0")
saves=(New Mid Late)
disks=(well full readonly 'slow 3000')
kept=(coin gem level rankScore chouBingCount soldiers soldiersCard deliveredOrders)

orders() { grep -o 'order [0-9a-f]*' <<<"$1" | wc -l; }
setup() { sed -n '/^set /p' "$here/monkey${saves[seed % 3]}.drive"; }

status=0
for seed in "$@"; do
    data=$(mktemp -d)
    log="$data/log"
    failed=
    options=(--data-dir "$data/game" --now 1741579200)
    {
        setup
        printf 'until Startup\ntap rank\ntap googleLogin\ntap loginConfirm\nwait 2\nexpect bindAccount True\nhome\n'
    } | TZ=UTC "$bin/drive" "${options[@]}" --seed "$seed" - >>"$log" 2>&1 || failed="the login"
    kills=0
    faults=0
    for ((round = 1; round <= rounds; ++round)); do
        [[ -z $failed ]] || break
        disk=${disks[(seed + round * 7 + RANDOM) % 4]}
        [[ $disk == well ]] || ((++faults))
        killed=$((RANDOM % 2))
        {
            echo 'until Startup'
            echo "disk $disk"
            echo "monkey $actions"
            if ((killed)); then
                echo 'crash'
            else
                printf 'disk well\nwait 6\nhome\n'
            fi
        } | TZ=UTC "$bin/drive" "${options[@]}" --seed $((seed * 1000 + round)) - >>"$log" 2>&1 ||
            failed="round $round on a $disk disk"
        ((killed)) || continue
        ((++kills))
        # What the disk holds, read from a copy that cannot log in; then the game itself after a login and a rest.
        rm -rf "$data/copy"
        cp -r "$data/game" "$data/copy"
        rm -f "$data/copy/online.db"
        loaded=$({
            echo 'until Startup'
            for key in "${kept[@]}"; do echo "get $key"; done
        } | TZ=UTC "$bin/drive" --data-dir "$data/copy" --now 1741579200 - 2>>"$log") || failed="the copy after kill $kills"
        rested=$({
            echo 'until Startup'
            echo 'wait 10'
            echo 'expect bindAccount True'
            for key in "${kept[@]}"; do echo "get $key"; done
            echo 'home'
        } | TZ=UTC "$bin/drive" "${options[@]}" --seed "$seed" - 2>>"$log") || failed="the start after kill $kills"
        # An order that the disk refused comes back from the store, once: then its goods may differ.
        if [[ $loaded != "$rested" ]] && (($(orders "$rested") <= $(orders "$loaded"))); then
            failed="kill $kills on a $disk disk: the rest changed $(diff <(echo "$loaded") <(echo "$rested") | tr '\n' ' ')"
        fi
    done
    if [[ -z $failed ]] && ! grep -q 'could not open' "$log"; then
        echo "seed $seed: clean, rounds=$rounds actions=$((rounds * actions)) kills=$kills faults=$faults"
    else
        echo "seed $seed: FAILED ${failed:-(a template)}"
        grep -v "^monkey=" "$log" | tail -n 30
        echo "the data folder and the log are kept in $data"
        status=1
    fi
    [[ -n $failed ]] || rm -rf "$data"
done
exit $status
