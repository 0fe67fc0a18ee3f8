#!/usr/bin/env bash
# Installs what is missing, builds the Uzbek program (and only what it needs: no tests,
# benchmarks or fuzz targets), and starts it on the sample school.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh zenkora-uz
exec build/bin/zenkora-uz "$PWD/examples/maktab.kvt"
