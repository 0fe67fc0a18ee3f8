#!/usr/bin/env bash
# Installs what is missing, builds, and starts the Uzbek edition on the sample school.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
exec build/bin/zenkora-uz "$PWD/examples/maktab.kvt"
