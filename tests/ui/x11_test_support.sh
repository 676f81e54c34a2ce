# Sourced by the tests that drive plumora in a real X11 window. Gives them a scratch folder $work, fail,
# start_xvfb and first_window; the cleanup on exit ends the editor ($editor) and the X server the test
# started, runs the test's own on_cleanup when it has one, and removes $work.
work=$(mktemp -d)
xvfb=
editor=
cleanup() {
  [[ -n $editor ]] && kill "$editor" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  declare -F on_cleanup >/dev/null && on_cleanup
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# No session bus to start on a display's behalf: it would outlive the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:

# Starts an Xvfb of its own (the arguments go to it) on a free display, and points the windows there.
start_xvfb() {
  Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
  [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$(head -1 "$work/display")
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# Waits for the first visible window called Plumora and sets window to it.
first_window() {
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Plumora$' 2>/dev/null | head -1)
    [[ -n $window ]] && return 0
    kill -0 "$editor" 2>/dev/null || fail "the editor ended early: $(cat "$work/err")"
    sleep 0.1
  done
  fail "no Plumora window came up"
}
