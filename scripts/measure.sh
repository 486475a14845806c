#!/usr/bin/env bash
# Prints every figure of docs/PERFORMANCE.md, each after its command. Run it on a machine that is doing
# nothing else; it takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target bench fennowcrag-server >/dev/null
bench=build/release/bin/bench

measurements=(
    "start" "start --language Chinese"
    "frames"
    "draw 200" "draw 200 --smooth" "draw 882"
    "models"
    "crowd 882" "crowd 20000"
    "battle"
    "online" "online --abuse"
    "memory" "memory --language Chinese" "memory --language Chinese --smooth"
    "windows" "windows --language Chinese"
    "paying"
)

echo "$(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
for measurement in "${measurements[@]}"; do
    read -ra arguments <<<"$measurement"
    printf '%-44s' "bench $measurement"
    $bench "${arguments[@]}" | tail -n 1
done

printf '%-44s' "callgrind: bench crowd 882"
if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --callgrind-out-file=/dev/null $bench crowd 882 2>&1 |
        sed -n 's/.*Collected : /instructions=/p'
else
    echo "needs valgrind"
fi
