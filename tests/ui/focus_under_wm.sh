#!/usr/bin/env bash
# Keyboard focus under a real window manager: starts the program in a private Xvfb display
# with openbox, drives it with xdotool and checks where the keys go. Offscreen window tests
# cannot see this: there the platform hands every shown window the keys by itself.
#
#   tests/ui/focus_under_wm.sh [program] [document]
#
# The program defaults to build/bin/zenkora-uz (the clicks below are placed for the Uzbek
# edition's tabs). Exits 77 (skipped) when Xvfb, openbox, xdotool, xclip or xprop is missing.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="${1:-$root/build/bin/zenkora-uz}"
document="${2:-$root/examples/maktab.kvt}"

source "$here/wm_session.sh"
wm_require Xvfb openbox xdotool xclip xprop
wm_start

failures=0
check() {  # check "what" condition...
  local what="$1"; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
  # FOCUS_SHOTS=folder keeps a screenshot after every check, to look at.
  if [[ -n "${FOCUS_SHOTS:-}" ]] && command -v import >/dev/null; then
    shot=$((${shot:-0} + 1)); import -window root "$FOCUS_SHOTS/$shot.png"
  fi
}
titled() { [[ "$(xdotool getwindowname "$(active)" 2>/dev/null)" == *"$1"* ]]; }
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.4; }
clipboard_holds() { [[ "$(xclip -o -selection clipboard 2>/dev/null)" == "$1" ]]; }
stamp() { stat -c %y "$work/maktab.kvt"; }
saves() {  # Ctrl+S writes the document again
  local before; before="$(stamp)"
  xdotool key ctrl+s
  for _ in $(seq 50); do [[ "$(stamp)" != "$before" ]] && return 0; sleep 0.1; done
  return 1
}

check "the main window has the keys once it is shown" settle is "$main"
xdotool windowactivate --sync "$main" 2>/dev/null

# Lists page, teachers tab, Insert: the teacher editor; Tab and Space press its "..." button,
# which opens the list entry dialog. What is typed there must arrive there, every time.
click 57 32
click 337 600
xdotool key Insert
check "Insert opens the teacher editor with the keys" settle titled "Ustozlar"
editor="$(active)"
for i in 1 2 3 4 5; do
  echo -n "none" | xclip -selection clipboard
  [[ $i == 1 ]] && xdotool key Tab space || xdotool key space
  check "list entry dialog, opening $i: it has the keys" settle isnt "$editor"
  xdotool key ctrl+a; xdotool type "Zk$i"; xdotool key ctrl+a ctrl+Insert
  check "list entry dialog, opening $i: what was typed arrived" settle clipboard_holds "Zk$i"
  xdotool key Escape
  check "list entry dialog, closing $i: the teacher editor has the keys back" settle is "$editor"
done
xdotool key Escape
check "closing the teacher editor: the main window has the keys back" settle is "$main"

# Timetable page, school overview, lock wizard: "Bajarish", then "Ha" in the question.
click 298 32
click 296 58
click 51 87
check "the lock wizard opens with the keys" settle isnt "$main"
wizard="$(active)"
xdotool mousemove --window "$wizard" 186 301 click 1  # "Bajarish"
check "its question has the keys" settle isnt "$wizard"
xdotool key Return
check "after a confirmed lock wizard the main window has the keys" settle is "$main"
check "after a confirmed lock wizard Ctrl+S saves" saves

# Lists page, classes tab, Enter on a row: the class editor, left with Escape.
click 57 32
click 44 600
click 50 140
xdotool key Return
check "Enter on a class opens the class editor with the keys" settle isnt "$main"
xdotool key Escape
check "after a cancelled class edit the main window has the keys" settle is "$main"
check "after a cancelled class edit Ctrl+S saves" saves
xdotool key Insert
check "after a cancelled class edit Insert opens the class editor" settle isnt "$main"
xdotool key Escape
check "and closing it gives the keys back" settle is "$main"

if ((failures)); then echo "$failures check(s) failed"; wm_report; exit 1; fi
echo "all focus checks passed"
