#!/usr/bin/env bash
# Puts two fennowcrag-server programs side by side on GET /, closed after each request and kept open: both
# are loaded at once, each on four cores of its own with its own wrk on two more, and the cores are swapped
# every round, so that whatever else the machine does weighs on both alike. Prints, a round, each server's
# rate and its own time (user and system) for 1,000 requests.
#
#     scripts/measure-server-together.sh NEW OLD [ROUNDS]
#
# Needs 12 cores. Only 127.0.0.1 is spoken to, for five seconds a round.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh measure

first=$1 second=$2 rounds=${3:-4}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

# Starts a server on the given cores and prints its port.
start() {
    local program=$1 cores=$2 name=$3
    rm -f "$work/$name".db*
    taskset -c "$cores" "$program" --listen 127.0.0.1:0 --db "$work/$name.db" --connections-per-address 1024 \
        --io-threads 4 >"$work/$name.out" 2>&1 &
    echo $! >"$work/$name.pid"
    for _ in $(seq 50); do grep -q Listening "$work/$name.out" && break; sleep 0.1; done
    sed -n 's/.*:\([0-9]*\)$/\1/p' "$work/$name.out" | head -1
}

# Hundredths of a second that a process has run, in user and system time.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

for kind in close open; do
    headers=()
    [ $kind = close ] && headers=(-H "Connection: close")
    for round in $(seq "$rounds"); do
        if ((round % 2)); then cores=(0-3 4-5 7-10 11-12); else cores=(7-10 11-12 0-3 4-5); fi
        a=$(start "$first" "${cores[0]}" a)
        b=$(start "$second" "${cores[2]}" b)
        taskset -c "${cores[1]}" wrk -t 2 -c 64 -d 5s "${headers[@]}" "http://127.0.0.1:$a/" >"$work/a.wrk" &
        loadA=$!
        taskset -c "${cores[3]}" wrk -t 2 -c 64 -d 5s "${headers[@]}" "http://127.0.0.1:$b/" >"$work/b.wrk" &
        loadB=$!
        wait $loadA $loadB
        for name in a b; do
            pid=$(cat "$work/$name.pid")
            served=$(awk '/requests in/ { print $1 }' "$work/$name.wrk")
            rate=$(awk '/Requests\/sec/ { print $2 }' "$work/$name.wrk")
            printf '%-60s %-5s round %d: %10s requests/s, %5.1f ms of its time for 1,000\n' \
                "$([ $name = a ] && echo "$first" || echo "$second")" $kind "$round" "$rate" \
                "$(awk -v t="$(ticks "$pid")" -v n="$served" 'BEGIN { print t * 10000 / n }')"
            kill "$pid"
            wait "$pid" 2>/dev/null || true
        done
    done
done
