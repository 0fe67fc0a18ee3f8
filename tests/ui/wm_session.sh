# Sourced by the checks that drive the program under a real window manager: a private Xvfb
# display with openbox, the program on a copy of the document in a folder of its own, and
# the few words those checks are written in. Offscreen window tests cannot see focus or
# frames: there the platform hands every shown window the keys by itself, and no window
# manager frames a window.
#
# Before sourcing, set `program` and `document`; then call `wm_require TOOL...` and
# `wm_start`. DISPLAY_NUMBER picks the display's number (else whichever is free), SCREEN
# its size (1600x1000).

# Exits 77 (skipped) when a tool is missing, and fails when there is no program.
wm_require() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
  [[ -x "$program" ]] || { echo "FAIL: no program at $program"; exit 1; }
}

work="$(mktemp -d)"
pids=()
wm_finish() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done
  rm -rf "$work"
}
trap wm_finish EXIT
# What a failed check prints besides its own lines: whether the window manager still runs,
# and what it said.
wm_report() {
  if [[ -n "${wm:-}" ]] && ! kill -0 "$wm" 2>/dev/null; then echo "openbox has ended"; fi
  [[ -s "$work/openbox.log" ]] && { echo "openbox said:"; cat "$work/openbox.log"; }
  return 0
}

# Starts the display, the window manager and the program; `main` is then the main window.
wm_start() {
  if [[ -n "${DISPLAY_NUMBER:-}" ]]; then
    Xvfb ":$DISPLAY_NUMBER" -screen 0 "${SCREEN:-1600x1000}x24" 2>"$work/xvfb.log" &
    local xvfb=$!
    # A display already held by someone else is never used: the keys sent would reach them.
    # The display is ours once its lock names our server and it answers; a server that
    # found the display taken ends.
    ours() { [[ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$DISPLAY_NUMBER-lock")" == "$xvfb" ]]; }
    for _ in $(seq 150); do
      kill -0 "$xvfb" 2>/dev/null || break
      ours && xdpyinfo -display ":$DISPLAY_NUMBER" >/dev/null 2>&1 && break
      sleep 0.1
    done
    { kill -0 "$xvfb" 2>/dev/null && ours; } || { echo "FAIL: display :$DISPLAY_NUMBER is taken"; cat "$work/xvfb.log"; exit 1; }
    echo "$DISPLAY_NUMBER" >"$work/display"
  else
    Xvfb -displayfd 3 -screen 0 "${SCREEN:-1600x1000}x24" 3>"$work/display" 2>"$work/xvfb.log" &
  fi
  pids+=($!)
  for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -1 "$work/display")"
  # The window manager keeps its cache and settings in our folder, as the program does, so
  # that the checks running side by side share nothing. One that ended before it took the
  # display (a busy machine) is started again: without it no window would get the keys.
  local try
  for try in 1 2 3; do
    HOME="$work" XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" openbox >>"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 150); do
      kill -0 "$wm" 2>/dev/null || break
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
    kill -0 "$wm" 2>/dev/null && break
    echo "note: openbox ended before it took the display (try $try)"
  done
  pids+=($wm)
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
    { echo "FAIL: openbox did not take the display"; cat "$work/openbox.log"; exit 1; }

  cp "$document" "$work/maktab.kvt"
  HOME="$work" XDG_CONFIG_HOME="$work" "$program" "$work/maktab.kvt" >"$work/program.log" 2>&1 &
  pids+=($!)

  main=0
  for _ in $(seq 100); do
    main="$(xdotool search --name 'maktab - ' 2>/dev/null | head -1)"
    [[ -n "$main" ]] && break; sleep 0.1
  done
  [[ -n "$main" ]] || { echo "FAIL: the main window did not appear"; cat "$work/program.log"; exit 1; }
}

active() { xdotool getactivewindow 2>/dev/null || echo 0; }
is() { [[ "$(active)" == "$1" ]]; }
isnt() { [[ "$(active)" != "$1" && "$(active)" != 0 ]]; }
# Waits up to fifteen seconds for a condition (a busy machine answers late).
settle() { for _ in $(seq 150); do "$@" && return 0; sleep 0.1; done; "$@"; }
