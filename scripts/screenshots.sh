#!/usr/bin/env bash
# Takes a picture of every screen: screenshots.sh [LANGUAGE [WxH [FOLDER]]]
# LANGUAGE is English, Chinese, ChineseTraditional, Japanese or Korean. PRESET names the build to use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

language=${1:-English}
size=${2:-540x960}
folder=${3:-$root/build/screenshots/$language-$size}
preset=${PRESET:-release}

drive=$root/build/$preset/bin/drive
if [[ ! -x $drive ]]; then
    echo "Build first: cmake --preset $preset && cmake --build --preset $preset --target drive" >&2
    exit 1
fi

mkdir -p "$folder"
TZ=UTC "$drive" --language "$language" --size "$size" --now 1741579200 --pictures "$folder" \
    "$root/tests/play/everyScreen.drive"
echo "The pictures are in $folder"
