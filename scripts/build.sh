#!/usr/bin/env bash
# Configures the project in build/ and builds it with all cores: the targets named on the
# command line (run.sh names the one program it starts), or everything when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
