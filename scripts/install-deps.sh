#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
#   --tests  also what only the tests use: a window manager and xdotool for the focus check,
#            and LibreOffice Writer without its windows, so that the Word output is checked
#            with a real conversion (test.sh asks for it; run.sh does not).
set -euo pipefail
packages=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-multimedia-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools libgl-dev
          xvfb xauth)
for option in "$@"; do
  case "$option" in
    # The focus check drives the program under a window manager; the Word check converts.
    --tests) packages+=(openbox xdotool xclip x11-utils libreoffice-writer-nogui) ;;
    *) echo "install-deps.sh: unknown option $option (known: --tests)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
