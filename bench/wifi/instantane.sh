#!/usr/bin/env bash
# Builds and runs the snapshot benchmark of the Wi-Fi host (needs build/, made by ./test or ./run).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build build --target korval_bench_instantane -j"$(nproc)" >/dev/null
build/host/korval_bench_instantane
