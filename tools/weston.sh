# Sourced by scripts that need a Wayland display of their own.
# weston_starten [BREITE HOEHE]: starts weston's headless backend with an output of
# BREITE x HOEHE (default 1024 x 768) in a runtime folder of its own (mode 0700, as
# Wayland clients demand) on a socket of its own; exports XDG_RUNTIME_DIR and
# WAYLAND_DISPLAY and sets WESTON_PID and WESTON_ORDNER; returns 1 when no socket came up.
# - The pixman renderer, so that the output holds what the clients draw (the headless
#   backend renders nothing by default) and a screenshot shows it.
# - --debug lets weston-screenshooter take screenshots; weston 10 offers its protocol
#   only then. The socket lies in a folder only we can reach.
# - --no-config: no weston.ini of the machine or the user changes the desktop.
# - Running as root needs no more than that with the headless backend: only the DRM
#   backend asks for a seat and a terminal.
# - weston has made its listening socket before its event loop runs; a client that
#   connects at once waits in the socket's queue until the compositor answers.
weston_starten() {
  WESTON_PID=""
  WESTON_ORDNER="$(mktemp -d)"
  chmod 700 "$WESTON_ORDNER"
  local name="quivora-wayland-$$"
  XDG_RUNTIME_DIR="$WESTON_ORDNER" weston --backend=headless-backend.so --use-pixman \
    --width="${1:-1024}" --height="${2:-768}" --socket="$name" --no-config --debug \
    --log="$WESTON_ORDNER/weston.log" >/dev/null 2>&1 &
  WESTON_PID=$!
  for _ in $(seq 1 200); do
    if [ -S "$WESTON_ORDNER/$name" ]; then
      export XDG_RUNTIME_DIR="$WESTON_ORDNER" WAYLAND_DISPLAY="$name"
      return 0
    fi
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.05
  done
  cat "$WESTON_ORDNER/weston.log" >&2 2>/dev/null || true
  weston_beenden
  return 1
}

# Stops the weston of weston_starten, waits until it is gone (its helper clients, the
# panel and the on-screen keyboard, end with it) and removes its runtime folder.
weston_beenden() {
  if [ -n "${WESTON_PID:-}" ]; then
    kill "$WESTON_PID" 2>/dev/null || true
    wait "$WESTON_PID" 2>/dev/null || true
    WESTON_PID=""
  fi
  if [ -n "${WESTON_ORDNER:-}" ]; then
    rm -rf "$WESTON_ORDNER"
    WESTON_ORDNER=""
  fi
}
