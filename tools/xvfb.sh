# Sourced by scripts that need an X display of their own.
# xvfb_display_starten ERSTE [SCHIRM]: starts Xvfb (SCHIRM, default 1024x768x24) on the first
# free display number from ERSTE to 99, exports DISPLAY and sets XVFB_PID; returns 1 when
# none came up.
xvfb_display_starten() {
  local n
  XVFB_PID=""
  for n in $(seq "$1" 99); do
    [ -e "/tmp/.X${n}-lock" ] && continue
    Xvfb ":$n" -screen 0 "${2:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 100); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  done
  return 1
}
