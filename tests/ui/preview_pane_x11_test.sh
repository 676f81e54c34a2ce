#!/usr/bin/env bash
# The property sheet's preview pane in a real X11 window (its own Xvfb): beside the pages it shows the
# widget's drawing on the neutral backdrop, a preset chosen from the keyboard turns the drawing to the
# preset's background at once, and Escape afterwards leaves the file byte for byte.
set -uo pipefail
plumora=$1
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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -1 "$work/display")
unset QT_QPA_PLATFORM

# Counts the pixels of one colour (#RRGGBB) in a capture of the window.
pixels() {
  /usr/bin/convert "$1" -format %c histogram:info:- | awk -v c="$2" 'toupper($0) ~ c { n += $1 } END { print n + 0 }'
}
capture() {
  sleep 0.5
  import -window "$window" "$work/$1.png" 2>>"$work/import.log" || fail "cannot capture the window: $(cat "$work/import.log")"
}

"$plumora" new "$work/w.plumora" >/dev/null || fail "new"
cp "$work/w.plumora" "$work/before"
"$plumora" edit "$work/w.plumora" --size 400x600 >"$work/out" 2>"$work/err" &
editor=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Plumora$' 2>/dev/null | head -1)
  [[ -n $window ]] && break
  kill -0 "$editor" 2>/dev/null || fail "the editor ended early: $(cat "$work/err")"
  sleep 0.1
done
[[ -n $window ]] || fail "no Plumora window came up"
xdotool windowfocus --sync "$window"

# The default look: its background #E5F3FE, drawn on the #808080 backdrop, both well beyond a sliver.
capture default
backdrop=$(pixels "$work/default.png" '#808080')
drawing=$(pixels "$work/default.png" '#E5F3FE')
((backdrop > 2000)) || fail "the pane's backdrop is not on screen ($backdrop pixels)"
((drawing > 20000)) || fail "the widget's drawing is not on screen ($drawing pixels)"

# Ctrl+Tab to the settings page, whose first control is the font name; two Tabs on the preset, Down
# chooses the one after Custom.
xdotool key ctrl+Tab Tab Tab Down
capture preset
midnight=$(pixels "$work/preset.png" '#0A0C12')
((midnight > 20000)) || fail "the preset's background is not drawn ($midnight pixels)"

xdotool key Escape
wait "$editor"
status=$?
editor=
((status == 0)) || fail "edit ended with $status: $(cat "$work/err")"
[[ $(cat "$work/out") == unchanged ]] || fail "Cancel printed: $(cat "$work/out")"
cmp -s "$work/before" "$work/w.plumora" || fail "Cancel changed the file"
echo "preview pane in a window: OK"
