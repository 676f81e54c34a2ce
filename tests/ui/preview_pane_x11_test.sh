#!/usr/bin/env bash
# The property sheet's preview pane in a real X11 window (its own Xvfb): beside the pages it shows the
# widget's drawing on the neutral backdrop, a preset chosen from the keyboard turns the drawing to the
# preset's background at once, and Escape afterwards leaves the file byte for byte.
set -uo pipefail
plumora=$1
source "$(dirname "$0")/x11_test_support.sh"

start_xvfb -screen 0 1280x1024x24 -noreset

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
first_window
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
