#!/usr/bin/env bash
# Windows open centred on the window they are opened from, the same place each time, under
# a real window manager: starts the program in a private Xvfb display with openbox, opens
# each window three times and checks that its inside stands centred on its owner's inside
# (kept whole on the screen, frame included), at the same place and size on every opening.
# Offscreen window tests cannot see this: there no window manager frames a window, and the
# frame is what a reopened window moved by.
#
#   tests/ui/window_places_under_wm.sh [program] [document] [group]
#
# The program defaults to build/bin/zenkora-uz; a program named *-ru gets the Russian
# edition's clicks. The group names the windows checked, each group in a program of its
# own so that the groups can run side by side: lists, editors, people, menus, files, lessons, load,
# timetable, search, overview, wizards, substitutions, maximised (the main window maximised
# first), or all of them one after another (the default). PLACE_SHOTS=folder keeps a screenshot of each
# opened window, named with SHOT_TAG; SCREEN=WIDTHxHEIGHT sets the display's size
# (1600x1000), and MAXIMISE=1 maximises the main window first in any group.
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xwininfo is missing.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="${1:-$root/build/bin/zenkora-uz}"
document="${2:-$root/examples/maktab.kvt}"
group="${3:-all}"
groups=(lists editors people menus files lessons load timetable search overview wizards substitutions maximised)
if [[ "$group" != all && " ${groups[*]} " != *" $group "* ]]; then
  echo "FAIL: no group $group (${groups[*]} or all)"; exit 1
fi

source "$here/wm_session.sh"
wm_require Xvfb openbox xdotool xwininfo xprop

# Where the pages' tabs stand differs with the edition's words.
# The lists' tabs stand at the foot of the lists page, the page's tabs of the timetable (the
# overview last) under the page tabs.
if [[ "$(basename "$program")" == *-ru ]]; then
  lists_tab=(57 32); load_tab=(159 32); timetable_tab=(276 32); lessons_tab_x=171; rooms_button_at=(644 174)
  substitutions_tab=(385 32); list_tabs_x=(48 152 263 391 514); overview_tab=(321 58); colour_button_at=(204 112)
else
  lists_tab=(57 32); load_tab=(140 32); timetable_tab=(298 32); lessons_tab_x=147; rooms_button_at=(644 174)
  substitutions_tab=(421 32); list_tabs_x=(44 137 237 338 437); overview_tab=(297 58); colour_button_at=(165 112)
fi
classes_tab=(42 58)
# In the room choice, the grid's first cell ("-", no room); in the lock wizard, the
# classes' choice and the button that goes on.
no_room_at=(50 105); lock_classes_at=(38 135); lock_forward_at=(189 302)

if [[ "$group" == all ]]; then  # each group afresh, as ctest runs them
  status=0
  for g in "${groups[@]}"; do
    echo "-- $g"
    "$0" "$program" "$document" "$g" || status=1
  done
  exit $status
fi

wm_start

failures=0
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; sleep 0.4; }
double_click() { xdotool mousemove --window "$1" "$2" "$3" click --repeat 2 --delay 80 1; sleep 0.4; }
# The screen position and size of a window's inside: x,y+WIDTHxHEIGHT.
inside() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x "," y "+" w "x" h}'
}
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
# Where the inside of `window` stands centred on the inside of `owner`, its frame kept whole
# on the screen where it fits: x,y+WIDTHxHEIGHT, read as the window stands now.
centred() {
  local x y w h ox oy ow oh fl fr ft fb
  IFS=',+x' read -r x y w h <<<"$(inside "$1")"
  IFS=',+x' read -r ox oy ow oh <<<"$(inside "$2")"
  read -r fl fr ft fb < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | awk -F' = ' 'NF == 2 {gsub(/,/, "", $2); print $2; exit} END{if (NF != 2) print "0 0 0 0"}')
  x=$(((2 * ox + ow - 1) / 2 - w / 2)); y=$(((2 * oy + oh - 1) / 2 - h / 2))
  if ((fl + w + fr <= screen_width)); then
    ((x > screen_width - fr - w)) && x=$((screen_width - fr - w)); ((x < fl)) && x=$fl
  fi
  if ((ft + h + fb <= screen_height)); then
    ((y > screen_height - fb - h)) && y=$((screen_height - fb - h)); ((y < ft)) && y=$ft
  fi
  echo "$x,$y+${w}x$h"
}
# The window stands centred on its owner: waited for, as the window manager maps and frames
# it in its own time.
stands_centred() { [[ "$(inside "$1")" == "$(centred "$1" "$2")" ]]; }

# opens "what" from-window open-command...: opens the window three times from the window
# `from` (closing it with Escape in between) and checks it stands centred on `from`, in one
# place at one size. PAGE names the command that brings the page the window is opened from:
# on a busy machine a page shown for the first time may still be laying out when the next
# click comes, and that click is lost; the page is brought once more and the window opened
# again before its first opening counts as failed.
opens() {
  local what="$1" from="$2"; shift 2
  local places=() w
  for i in 1 2 3; do
    local before; before="$(shown_list)"
    "$@"
    if [[ $i == 1 && -n "${PAGE:-}" ]] && ! settle opened "$from" "$before"; then
      echo "note $what: no window at the first try, its page brought again"
      "$PAGE"; "$@"
    fi
    settle opened "$from" "$before"
    # A window the program shows late, after clicks that came later, may be left without
    # the keys by the window manager: where it stands is checked all the same.
    if is "$from" && w="$(comm -13 <(echo "$before") <(shown_list) | tail -1)" && [[ -n "$w" ]]; then
      echo "note $what: opening $i was shown without the keys; they are given to it"
      xdotool windowactivate --sync "$w" 2>/dev/null
    fi
    if ! settle isnt "$from"; then echo "FAIL $what: opening $i showed no window"; failures=$((failures + 1)); return; fi
    w="$(active)"
    if ! settle stands_centred "$w" "$from"; then
      echo "FAIL $what: opening $i stands at $(inside "$w"), not centred on its owner at $(centred "$w" "$from")"
      failures=$((failures + 1))
    fi
    places+=("$(inside "$w")")
    if [[ -n "${PLACE_SHOTS:-}" && $i == 3 ]]; then
      local shot="$PLACE_SHOTS/$(basename "$program")-${what// /_}${SHOT_TAG:-}.png"
      if command -v import >/dev/null; then import -window root "$shot"
      elif command -v scrot >/dev/null; then scrot -o "$shot"; fi
    fi
    [[ $i == 3 && -n "${KEEP_OPEN:-}" ]] && break
    xdotool key Escape
    settle is "$from" || { echo "FAIL $what: closing $i did not give the keys back"; failures=$((failures + 1)); return; }
  done
  if ! [[ "${places[0]}" =~ ^-?[0-9]+,-?[0-9]+\+[0-9]+x[0-9]+$ ]]; then
    echo "FAIL $what: its place could not be read (${places[*]})"; failures=$((failures + 1))
  elif [[ "${places[0]}" == "${places[1]}" && "${places[1]}" == "${places[2]}" ]]; then
    echo "ok   $what opens centred at ${places[0]} (inside's corner + size) each time"
  else
    echo "FAIL $what opens at ${places[*]}"; failures=$((failures + 1))
  fi
}

# The program's windows on the screen, its popup menus among them.
program_pid="${pids[-1]}"
shown_list() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort; }
# A window opened over `from`: it has the keys, or the program shows more windows than before.
opened() { isnt "$1" || [[ "$(shown_list)" != "$2" ]]; }
# popup_pick x y key...: right-clicks the main window there and, once its popup menu is
# shown, picks from it with the keys: keys that came before the menu would move the grid's
# cursor instead.
# A tooltip the pointer raised on its way is no menu: only a window of another kind counts.
menu_shown_since() {
  local w
  for w in $(comm -13 <(echo "$1") <(shown_list)); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP || return 0
  done
  return 1
}
popup_pick() {
  local before; before="$(shown_list)"
  xdotool mousemove --window "$main" "$1" "$2" click 3
  shift 2
  settle menu_shown_since "$before"
  xdotool key "$@"; sleep 0.4
}

# Waits until the program has done what the clicks before asked: a page shown for the first
# time fills its grids, and a window that a click opens only once the program gets to it
# would come after later clicks, and the window manager would not give it the keys. The
# about window opens once the keys before it are handled.
program_ready() {
  xdotool key ctrl+d
  settle isnt "$main" || settle isnt "$main"
  xdotool key Escape
  settle is "$main"
}

# Closes, with Escape, a window kept open over the main window for those opened from it.
close_kept() {
  xdotool key Escape
  settle is "$main" || { echo "FAIL $1: closing it did not give the keys back"; failures=$((failures + 1)); }
}

settle is "$main"
xdotool windowactivate --sync "$main" 2>/dev/null
if [[ -n "${MAXIMISE:-}" || "$group" == maximised ]]; then  # a double click on the title bar
  read -r left top < <(xwininfo -id "$main" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
  height() { xwininfo -id "$main" | awk '/Height:/{print $2}'; }
  unmaximised=$(height)
  resized() { [[ "$(height)" != "$unmaximised" ]]; }
  xdotool mousemove $((left + 300)) $((top - 10)) click --repeat 2 --delay 80 1
  if ! settle resized; then echo "FAIL: the double click on the title bar did not maximise the main window"; failures=$((failures + 1)); fi
fi
# The page tabs at the foot of the main window stand 40 pixels above its bottom edge.
lessons_tab=("$lessons_tab_x" $(($(xwininfo -id "$main" | awk '/Height:/{print $2}') - 40)))

# Lists page: the class window (Enter on a class) and the print wizard (its print button),
# then Enter on each other list's first row opens its editor, and Insert the teachers' form.
lists_height=$(xwininfo -id "$main" | awk '/Height:/{print $2}')
list_editors=("" "subject editor" "room editor" "teacher editor" "pupil editor")
# The pointer crosses the list on its way to the tabs, as a hand's does: a long hint left
# by the print button makes the status bar taller, and the list's blank hint gives the
# tabs their place back.
list_tab() {
  xdotool mousemove --window "$main" 300 300; sleep 0.3
  click "$main" "${list_tabs_x[$1]}" $((lists_height - 36))
}
list_page() {
  click "$main" "${lists_tab[@]}"
  list_tab "$list"
  click "$main" 50 140
}
list_editor() {
  list="$1"; list_page
  PAGE=list_page opens "${list_editors[$1]}" "$main" xdotool key Return
}
group_lists() {
  list=0; list_page
  PAGE=list_page opens "class window" "$main" xdotool key Return
  opens "print wizard" "$main" click "$main" 252 76
}
group_editors() {
  list_editor 1
  list_editor 2
}
group_people() {
  list_editor 3
  list_editor 4
  list_tab 3
  opens "teacher editor, adding" "$main" xdotool key Insert
}

# The menus' windows, by their keys: settings, lesson times, colours, about; and the colour
# dialog that a colour's "..." button in the colours window opens over it.
colour_dialog() {
  KEEP_OPEN=1 opens "colours window" "$main" xdotool key ctrl+r
  local colours; colours="$(active)"
  opens "colour dialog" "$colours" click "$colours" "${colour_button_at[@]}"
  close_kept "colours window"
}
group_menus() {
  opens "settings window" "$main" xdotool key F2
  opens "lesson times window" "$main" xdotool key ctrl+v
  colour_dialog
  opens "about window" "$main" xdotool key ctrl+d
}
# Qt's own dialogs the menus open: the list font (F3), Open (Ctrl+O) and Save as (F12);
# and the message Open gives for a name no file has, widened for its title.
open_missing() {
  xdotool key ctrl+o
  settle isnt "$main"
  local dialog; dialog="$(active)"
  xdotool type --delay 30 "no_such_file.kvt"
  xdotool key Return
  settle isnt "$dialog"
}
group_files() {
  opens "font window" "$main" xdotool key F3
  opens "open dialog" "$main" xdotool key ctrl+o
  opens "save as dialog" "$main" xdotool key F12
  opens "open's message for a missing file" "$main" open_missing
}
group_maximised() {
  group_files
  colour_dialog
  opens "about window" "$main" xdotool key ctrl+d
}

# Load page, lessons: the lesson window (Enter on a lesson), and from it the room picker
# (the "..." button beside the group's rooms).
lessons_page() {
  click "$main" "${load_tab[@]}"
  click "$main" "${lessons_tab[@]}"
  click "$main" 100 140
  program_ready
}
group_lessons() {
  lessons_page
  open_lesson() { click "$main" 100 140; xdotool key Return; }
  PAGE=lessons_page KEEP_OPEN=1 opens "lesson window" "$main" open_lesson
  local editor; editor="$(active)"
  rooms_button() { click "$editor" "${rooms_button_at[@]}"; }
  opens "room picker" "$editor" rooms_button
  close_kept "lesson window"
}
# The lessons' copy wizard and check (the fourth and sixth buttons).
group_load() {
  lessons_page
  PAGE=lessons_page opens "copy wizard" "$main" click "$main" 253 67
  opens "lesson check" "$main" click "$main" 398 67
}

# Timetable page, a class's lesson: its popup's "choose a room" opens the room choice, whose
# "-" (no room, refused for a lesson with rooms of its own) a plain message box refuses, and
# its last entry the substitution editor; the magnifier button opens the search window.
classes_page() {
  click "$main" "${timetable_tab[@]}"
  click "$main" "${classes_tab[@]}"
  program_ready
}
group_timetable() {
  classes_page
  choose_room() { popup_pick 87 283 Down Down Return; }  # Monday's 6th lesson
  PAGE=classes_page KEEP_OPEN=1 opens "room choice" "$main" choose_room
  local choice; choice="$(active)"
  opens "room choice's refusal" "$choice" double_click "$choice" "${no_room_at[@]}"
  close_kept "room choice"
}
group_search() {
  classes_page
  substitute() { popup_pick 87 283 Up Return; }
  PAGE=classes_page opens "substitution editor, adding" "$main" substitute
  opens "search window" "$main" click "$main" 238 87
}

# The overview's lock, unlock and clear wizards, and the lock wizard's plain message box
# when the classes are to be chosen and none is.
overview_page() {
  click "$main" "${timetable_tab[@]}"
  click "$main" "${overview_tab[@]}"
  program_ready
}
group_overview() {
  overview_page
  PAGE=overview_page KEEP_OPEN=1 opens "lock wizard" "$main" click "$main" 51 87
  local wizard; wizard="$(active)"
  click "$wizard" "${lock_classes_at[@]}"
  click "$wizard" "${lock_forward_at[@]}"
  opens "lock wizard's refusal" "$wizard" click "$wizard" "${lock_forward_at[@]}"
  close_kept "lock wizard"
}
group_wizards() {
  overview_page
  PAGE=overview_page opens "unlock wizard" "$main" click "$main" 82 87
  opens "clear wizard" "$main" click "$main" 114 87
}

# Substitutions page: Enter on a recorded substitution opens the editor to change it, and
# the add button the window that tells where substitutions are added.
substitutions_page() {
  click "$main" "${substitutions_tab[@]}"
  click "$main" 100 140
}
group_substitutions() {
  substitutions_page
  PAGE=substitutions_page opens "substitution editor, changing" "$main" xdotool key Return
  opens "substitution help" "$main" click "$main" 41 76
}

"group_$group"

if ((failures)); then echo "$failures check(s) failed"; wm_report; exit 1; fi
echo "all place checks of $group passed"
