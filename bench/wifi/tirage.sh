#!/usr/bin/env bash
# Builds and runs the benchmark of the owner's pull while collaborators read the
# snapshot in a loop (needs build/, made by ./test or ./run). Arguments: the
# numbers of readers to measure with (default 0 1 4 8).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build build --target korval_bench_tirage -j"$(nproc)" >/dev/null
build/host/korval_bench_tirage "$@"
