#!/bin/bash
# Runs each program's small-screen check on its own X server (Xvfb with a
# free display number) under openbox, at 800x600 and 1024x768, with a fresh
# settings folder each time. Arguments: the check programs.
set -u
work=$(mktemp -d)
xserver=""; wm=""
trap 'kill $wm $xserver 2>/dev/null; rm -rf "$work"' EXIT
failures=0

for screen in 800x600 1024x768; do
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xserver=$!
  for i in $(seq 1 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
  exec 3>&-
  openbox > "$work/openbox.log" 2>&1 &
  wm=$!
  sleep 1
  for check in "$@"; do
    export XDG_CONFIG_HOME="$work/config-$(basename "$check")-$screen"
    timeout 300 "$check" || { echo "FAIL: $(basename "$check") at $screen"; failures=$((failures + 1)); }
  done
  kill $wm $xserver 2>/dev/null; wait $wm $xserver 2>/dev/null
done
[ "$failures" -eq 0 ]
