#!/usr/bin/env bash
# Checks the given sources, or all of them, by the rules of .clang-tidy. A header is checked along with each
# source that includes it. Any finding fails, and so does a file that cannot be parsed.
#
#     [JOBS=N] scripts/tidy.sh [FILE.cpp...]
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")

if (($#)); then
    mapfile -t sources < <(realpath -m "$@")
else
    mapfile -t sources < <(find "$root"/{src,tests,bench} -name '*.cpp' | sort)
fi
cd "$root"
scripts/install-packages.sh tidy

# Clang cannot read the headers that g++ precompiled, so it has a build folder of its own.
cmake --preset tidy --log-level=WARNING >/dev/null
cmake --build build/tidy --target fc_common_headers fc_test_headers -- --quiet

if ! printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-22 -p build/tidy --quiet; then
    echo "clang-tidy: FAILED" >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} files are clean"
