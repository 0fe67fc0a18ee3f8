#!/usr/bin/env bash
# Installs what is missing (with LibreOffice Writer for the real Word conversion check),
# builds, and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests
scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
