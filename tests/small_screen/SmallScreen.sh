#!/bin/bash
# Runs each program's small-screen check on its own X server (Xvfb with a
# free display number) under openbox, at 800x600 and 1024x768, with a fresh
# settings folder each time. Arguments: the check programs.
set -u
work=$(mktemp -d)
source "$(dirname "$0")/../XDesktop.sh"
trap 'kill $wm $xserver 2>/dev/null; rm -rf "$work"' EXIT
failures=0

for screen in 800x600 1024x768; do
  start_desktop "$screen"
  for check in "$@"; do
    export XDG_CONFIG_HOME="$work/config-$(basename "$check")-$screen"
    timeout 300 "$check" || { echo "FAIL: $(basename "$check") at $screen"; failures=$((failures + 1)); }
  done
  stop_desktop
done
[ "$failures" -eq 0 ]
