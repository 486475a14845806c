#!/usr/bin/env bash
# Loads fennowcrag-server with wrk on cheap requests: GET / (kept open, and closed after each) and a page of
# scores, on 64 and 512 connections.
# With programs as arguments, loads each of them in turn instead, on the same kind of file: to put two builds
# side by side. Only 127.0.0.1 is spoken to, for eight seconds a run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh measure

if [ $# -eq 0 ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target fennowcrag-server >/dev/null
    set -- build/release/bin/fennowcrag-server
fi
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

# Fifty players with scores, and the token of one of them.
populate() {
    python3 - "$1" <<'PY'
import json, sys, urllib.request
def ask(operation, body, token=None):
    request = urllib.request.Request(f"http://127.0.0.1:{sys.argv[1]}/v1/{operation}", json.dumps(body).encode(),
                                     {"Content-Type": "application/json"})
    if token:
        request.add_header("Authorization", "Bearer " + token)
    return json.load(urllib.request.urlopen(request))
for i in range(50):
    token = ask("loginOutside", {"platformKey": "G", "platformUserId": f"wrk-{i}"})["token"]
    ask("updateUser", {"customData": {"name": f"player {i}", "country": "FI"}}, token)
    ask("reportScore", {"board": "1", "value": 1000 + 7 * i}, token)
# Read once, as a player does before a crowd of the same: the page and the token are then known.
ask("scores", {"board": "1", "from": 1, "count": 50}, token)
print(token)
PY
}

for program in "$@"; do
    limits=()
    # The load comes from one address alone.
    if "$program" --help | grep -q -- --connections-per-address; then
        limits=(--connections-per-address 1024 --accounts-per-address 100)
    fi
    rm -f "$work"/db*
    "$program" --listen 127.0.0.1:0 --db "$work/db" "${limits[@]}" >"$work/out" &
    for _ in $(seq 50); do grep -q Listening "$work/out" && break; sleep 0.1; done
    port=$(sed -n 's/.*:\([0-9]*\)$/\1/p' "$work/out")
    token=$(populate "$port")
    cat >"$work/scores.lua" <<LUA
wrk.method = "POST"
wrk.body = '{"board":"1","from":1,"count":50}'
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Authorization"] = "Bearer $token"
LUA
    for connections in 64 512; do
        for request in get close scores; do
            script=() path=/
            [ $request = close ] && script=(-H "Connection: close")
            [ $request = scores ] && script=(-s "$work/scores.lua") path=/v1/scores
            result=$(wrk -t 4 -c $connections -d 8s --timeout 5s --latency "${script[@]}" "http://127.0.0.1:$port$path")
            rate=$(awk '/Requests\/sec/ { print $2 }' <<<"$result")
            p99=$(awk '$1 == "99%" { print $2 }' <<<"$result")
            failed=$(awk '/Non-2xx|Socket errors/ { $1 = $1; printf "%s; ", $0 }' <<<"$result")
            printf '%-60s %-7s %4d connections: %10s requests/s, p99 %8s %s\n' "$program" $request \
                $connections "$rate" "$p99" "$failed"
        done
    done
    kill %1
    wait %1 2>/dev/null || true
done
