#!/usr/bin/env bash
# Installs whatever is missing from packages.txt. With "test" or "tidy", also the packages marked so.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t wanted < <(awk -v also="${1:-}" '!/^#/ && NF && (NF == 1 || $2 == also) { print $1 }' packages.txt)

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. If the build fails, install your system's equivalents of:" >&2
    printf '  %s\n' "${wanted[@]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null || true)
    [[ " $status" == *" installed "* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}" >&2
as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "Install these as root, then try again." >&2; exit 1; }
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
