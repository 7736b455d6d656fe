#!/bin/bash
# Each program started three times with a fresh settings folder on an X
# server with a window manager, at two screen sizes: the outer frame lies
# inside the screen every time, and the stored "position" never changes; a
# damaged stored position gives the frame of a first start.
# Arguments: the inspect tool, then the programs.
set -u
inspect=$1; shift
programs=("$@")
work=$(mktemp -d)
source "$(dirname "$0")/../XDesktop.sh"
trap 'kill $wm $xserver 2>/dev/null; rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The client window's outer frame as "left top right bottom", once the
# window manager has framed it and the program has settled its size (the
# same for two seconds: a program may be busy a moment after it shows).
outer_frame() {
  local wid=$1 previous="" current extents i same=0
  for i in $(seq 1 150); do
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
    if [ -n "$extents" ]; then
      current=$(xwininfo -id "$wid" | awk -v e="$extents" '
        BEGIN { split(e, m, " ") }   # left right top bottom
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print x - m[1], y - m[3], x + w + m[2], y + h + m[4] }')
      if [ "$current" = "$previous" ]; then
        same=$((same + 1))
        [ "$same" -ge 5 ] && { echo "$current"; return; }
      else
        same=0
      fi
      previous=$current
    fi
    sleep 0.4
  done
  echo "$previous"
}

close_program() {
  local pid=$1 wid=$2 i
  xdotool windowactivate --sync "$wid" key --clearmodifiers alt+F4 2>/dev/null
  for i in $(seq 1 60); do
    kill -0 "$pid" 2>/dev/null || return 0
    # A question on the way out ("Exit program"): its default answer.
    [ $((i % 10)) -eq 5 ] && xdotool key --clearmodifiers Return 2>/dev/null
    sleep 0.2
  done
  kill "$pid"; return 1
}

# One start and close of $program: checks the frame and adds the stored
# position to the array stored.
start_once() {
  local label=$1 pid wid i left top right bottom
  "$program" > "$work/$name.log" 2>&1 &
  pid=$!
  wid=""
  for i in $(seq 1 100); do
    wid=$(xdotool search --all --onlyvisible --pid "$pid" --name " - " 2>/dev/null | head -1)
    [ -n "$wid" ] && break; sleep 0.1
  done
  [ -z "$wid" ] && { fail "$name at $screen: no main window"; kill "$pid"; return; }
  read -r left top right bottom <<< "$(outer_frame "$wid")"
  if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt "$width" ] || [ "$bottom" -gt "$height" ]; then
    fail "$name at $screen, $label: outer frame $left $top $right $bottom leaves the screen"
  fi
  close_program "$pid" "$wid" || fail "$name at $screen: did not close"
  stored+=("$("$inspect" settings | awk -F'\t' '$1 == "position" { print $2 }')")
  echo "$name $screen $label: frame $left $top $right $bottom, stored ${stored[-1]}"
}

for screen in 1280x1024 800x600; do
  width=${screen%x*}; height=${screen#*x}
  start_desktop "$screen"
  for program in "${programs[@]}"; do
    name=$(basename "$program")
    export XDG_CONFIG_HOME="$work/config-$name-$width"
    stored=()
    for cycle in 1 2 3; do
      start_once "start $cycle"
    done
    [ "${stored[0]}" = "${stored[1]}" ] && [ "${stored[1]}" = "${stored[2]}" ] && [ -n "${stored[0]}" ] \
      || fail "$name at $screen: stored positions differ: ${stored[*]}"
    # A damaged position as large as the integers go: placed as at the first
    # start, and that is what is stored again.
    settings="$XDG_CONFIG_HOME/Harwick/Tidemark.conf"
    sed -i 's/^position=.*/position=0000000000000000ffffff7fffffff7f/' "$settings"
    start_once "damaged position"
    [ "${stored[3]:-}" = "${stored[0]}" ] || fail "$name at $screen: after a damaged position stored ${stored[3]:-none}"
  done
  stop_desktop
done
[ "$failures" -eq 0 ]
