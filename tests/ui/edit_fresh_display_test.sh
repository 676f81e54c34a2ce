#!/usr/bin/env bash
# plumora edit on an X server that resets itself whenever its last client leaves, started afresh with
# no other client: the editor must come up in a window every time, never on the offscreen platform,
# where it would wait for ever for a user who cannot see it.
set -uo pipefail
plumora=$1
runs=${2:-6}
work=$(mktemp -d)
xvfb=
editor=
cleanup() {
  [[ -n $editor ]] && kill "$editor" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

env -u DISPLAY "$plumora" new "$work/w.plumora" >/dev/null || fail "new"
# No -noreset: the server resets whenever the last client leaves, as a bare Xvfb or X server does.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -1 "$work/display")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# No session bus to start on the display's behalf: it would outlive the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:

for run in $(seq "$runs"); do
  "$plumora" edit "$work/w.plumora" >"$work/out" 2>"$work/err" &
  editor=$!
  # The platform plugin shows which way the editor went, without another client on the server.
  platform=
  for _ in $(seq 200); do
    maps=$(cat "/proc/$editor/maps" 2>/dev/null) || break
    if grep -q libqoffscreen <<<"$maps"; then platform=offscreen; break; fi
    if grep -q libqxcb <<<"$maps"; then platform=xcb; break; fi
    sleep 0.02
  done
  [[ $platform == xcb ]] || fail "run $run: platform '${platform:-none}': $(cat "$work/err")"
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Plumora$' 2>/dev/null | head -1)
    [[ -n $window ]] && break
    sleep 0.05
  done
  [[ -n $window ]] || fail "run $run: no window came up"
  xdotool windowfocus --sync "$window" key Escape
  wait "$editor"
  status=$?
  editor=
  [[ $status -eq 0 && $(cat "$work/out") == unchanged ]] || fail "run $run: status $status: $(cat "$work/out" "$work/err")"
done
echo "edit on a fresh display: $runs windows"
