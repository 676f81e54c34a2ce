#!/usr/bin/env bash
# plumora edit on an X server that resets itself whenever its last client leaves, started afresh with
# no other client: the editor must come up in a window every time, never on the offscreen platform,
# where it would wait for ever for a user who cannot see it.
set -uo pipefail
plumora=$1
runs=${2:-6}
source "$(dirname "$0")/x11_test_support.sh"

env -u DISPLAY "$plumora" new "$work/w.plumora" >/dev/null || fail "new"
# No -noreset: the server resets whenever the last client leaves, as a bare Xvfb or X server does.
start_xvfb -screen 0 1024x768x24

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
  first_window
  xdotool windowfocus --sync "$window" key Escape
  wait "$editor"
  status=$?
  editor=
  [[ $status -eq 0 && $(cat "$work/out") == unchanged ]] || fail "run $run: status $status: $(cat "$work/out" "$work/err")"
done
echo "edit on a fresh display: $runs windows"
