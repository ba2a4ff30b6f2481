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
  if command -v openbox >/dev/null; then
    openbox --sm-disable >/dev/null 2>&1 &
    OPENBOX_PID=$!
    # Give the window manager time to take the screen before clients map windows.
    for i in $(seq 1 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
  return 0
}

stop_xvfb() {
  [ -n "$OPENBOX_PID" ] && kill "$OPENBOX_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
}
