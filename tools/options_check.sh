#!/usr/bin/env bash
# The example writers take options for nothing but their usage, and a benchmark for its
# own: "--help" prints the usage on stdout and exits 0, any other argument that starts with
# "-" is refused on stderr with a nonzero exit; neither writes a file nor runs the work.
#
#   tools/options_check.sh TOOL...
set -uo pipefail
(($# > 0)) || { echo "usage: $0 TOOL..."; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the tool in an empty folder with these arguments; sets code, out, err and written.
run() {
  local tool="$1"; shift
  rm -rf "$work/cwd" && mkdir "$work/cwd"
  (cd "$work/cwd" && "$tool" "$@" >"$work/out" 2>"$work/err")
  code=$?
  out="$(cat "$work/out")"
  err="$(cat "$work/err")"
  written="$(ls -A "$work/cwd")"
}

for tool in "$@"; do
  name="$(basename "$tool")"
  tool="$(cd "$(dirname "$tool")" && pwd)/$name"  # run from another folder
  for args in "--help" "out.kvt --help"; do
    # shellcheck disable=SC2086
    run "$tool" $args
    [[ $code == 0 ]] || fail "$name $args: exit $code"
    [[ $out == usage:\ $name* ]] || fail "$name $args: stdout '$out'"
    [[ -z $err ]] || fail "$name $args: stderr '$err'"
    [[ -z $written ]] || fail "$name $args: wrote '$written'"
  done
  for args in "-h" "--output" "out.kvt -5" "-"; do
    # shellcheck disable=SC2086
    run "$tool" $args
    [[ $code != 0 ]] || fail "$name $args: exit 0"
    [[ -z $out ]] || fail "$name $args: stdout '$out'"
    [[ $err == *"${args##* }"* && $err == *usage:\ $name* ]] || fail "$name $args: stderr '$err'"
    [[ -z $written ]] || fail "$name $args: wrote '$written'"
  done
done
((failures == 0)) && echo "all options answered" || exit 1
