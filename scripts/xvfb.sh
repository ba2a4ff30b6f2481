# Sourced: start_xvfb starts Xvfb with openbox and exports DISPLAY; stop_xvfb ends both.
XVFB_PID=""
OPENBOX_PID=""

start_xvfb() {
  command -v Xvfb >/dev/null || return 1
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || { rm -f "$fdfile"; return 1; }
    sleep 0.05
  done
  [ -s "$fdfile" ] || { kill "$XVFB_PID" 2>/dev/null; rm -f "$fdfile"; return 1; }
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
  start_window_manager
  return 0
}

# Whether a window manager runs on DISPLAY: its check window is named on the root and exists.
window_manager_running() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
}

# Starts openbox on DISPLAY, tried twice, and waits until it has taken the screen.
start_window_manager() {
  command -v openbox >/dev/null || return 0
  local try i
  for try in 1 2; do
    openbox --sm-disable >/dev/null 2>&1 &
    OPENBOX_PID=$!
    # Give the window manager time to take the screen before clients map windows.
    for i in $(seq 1 100); do
      window_manager_running && return 0
      kill -0 "$OPENBOX_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$OPENBOX_PID" 2>/dev/null
  done
  return 0
}

stop_xvfb() {
  [ -n "$OPENBOX_PID" ] && kill "$OPENBOX_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
}
