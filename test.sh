#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with the sanitizers and runs every test.
# Options go to ctest: ./test.sh -R engine
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh test
find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run -Werror
cmake --preset test
cmake --build --preset test
ctest --preset test --parallel "$(nproc)" "$@"
