#!/usr/bin/env bash
# Installs what is missing, builds one edition's program (and only what it needs: no tests,
# benchmarks or fuzz targets), and starts it on the sample school.
#   ./run.sh       the Uzbek edition (zenkora-uz)
#   ./run.sh ru    the Russian edition (zenkora-ru)
set -euo pipefail
cd "$(dirname "$0")"
edition="${1:-uz}"
case "$edition" in
  uz | ru) ;;
  *) echo "usage: ./run.sh [uz|ru]   (uz, the Uzbek edition, when none is named)" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/build.sh "zenkora-$edition"
exec "build/bin/zenkora-$edition" "$PWD/examples/maktab.kvt"
