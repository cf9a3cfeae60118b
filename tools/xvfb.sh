# Sourced by scripts that need an X display of their own.
# xvfb_display_starten ERSTE [SCHIRM]: starts Xvfb (SCHIRM, default 1024x768x24) on a free
# display number, exports DISPLAY and sets XVFB_PID; returns 1 when none came up.
# Xvfb picks the number itself (-displayfd) and names it only once it listens there, so
# two scripts starting at the same moment, or one starting while another's server is
# still shutting down, never share a display. ERSTE is kept for the callers; the number
# is Xvfb's own choice.
# -noreset: by default Xvfb resets itself whenever its last client leaves, and a client
# that connects during that reset is refused ("could not connect to display"); between
# two short clients, say xdotool and the game starting, that happened about one time in
# seven. A test's server has no reason to reset.
xvfb_display_starten() {
  local nummer_datei n=""
  XVFB_PID=""
  nummer_datei="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${2:-1024x768x24}" -nolisten tcp -noreset 3>"$nummer_datei" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 200); do
    n="$(head -n 1 "$nummer_datei" 2>/dev/null || true)"
    if [ -n "$n" ]; then
      export DISPLAY=":$n"
      xdpyinfo >/dev/null 2>&1 && { rm -f "$nummer_datei"; return 0; }
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$nummer_datei"
  kill "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
  return 1
}

# Stops the Xvfb of xvfb_display_starten and waits until it is gone.
xvfb_beenden() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}
