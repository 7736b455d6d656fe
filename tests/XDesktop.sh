# Sourced by the window tests that need a real X server with a window manager.
# start_desktop SIZE: Xvfb on a free display number (so tests never collide)
# at SIZE (e.g. 800x600) with openbox, DISPLAY exported; uses $work for its
# logs and sets $xserver and $wm. stop_desktop ends both.
xserver=""; wm=""

start_desktop() {
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xserver=$!
  for i in $(seq 1 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
  exec 3>&-
  openbox > "$work/openbox.log" 2>&1 &
  wm=$!
  sleep 1
}

stop_desktop() {
  kill $wm $xserver 2>/dev/null; wait $wm $xserver 2>/dev/null
}
