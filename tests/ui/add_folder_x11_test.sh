#!/usr/bin/env bash
# An album added through Add Folder in a real X11 window (its own Xvfb), by keyboard alone: Alt+O opens
# the folder dialog, the album's path and Enter choose it, and OK saves its tracks in the order of their
# names, the second disc after the first.
set -uo pipefail
plumora=$1
source "$(dirname "$0")/x11_test_support.sh"

export XDG_DATA_HOME=$work/data
album="$work/Music/Halvard Strand/Northern Lights"
mkdir -p "$album/Disc 2"
for track in "10 Midnight Sun" "02 Polar Night" "01 Aurora" "Disc 2/01 Borealis"; do
  ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:duration=0.3" -metadata artist="Halvard Strand" \
    "$album/$track.wav" || fail "cannot make $track"
done
"$plumora" new "$work/w.plumora" >/dev/null || fail "new"
"$plumora" set "$work/w.plumora" 'm_arrPlaylist=[]' >/dev/null || fail "set"

start_xvfb -screen 0 1280x1024x24 -noreset
"$plumora" edit "$work/w.plumora" >"$work/out" 2>"$work/err" &
editor=$!
first_window
xdotool windowfocus --sync "$window"
sleep 0.3

xdotool key alt+o
dialog=
for _ in $(seq 100); do
  dialog=$(xdotool search --onlyvisible --name '^Add Folder$' 2>/dev/null | head -1)
  [[ -n $dialog ]] && break
  sleep 0.1
done
[[ -n $dialog ]] || fail "Alt+O opened no folder dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool type --delay 10 "$album"
xdotool key Escape  # closes the completer's list, if it opened, and leaves the path typed
sleep 0.2
xdotool key Return
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Add Folder$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Add Folder$' >/dev/null 2>&1 && fail "the folder dialog stayed open"
sleep 1  # the tracks are read in the background

# OK from the labels page, whose first field takes Enter as the sheet's OK.
xdotool windowfocus --sync "$window"
xdotool key ctrl+Tab ctrl+Tab Return
wait "$editor"
status=$?
editor=
((status == 0)) || fail "edit ended with $status: $(cat "$work/err")"
[[ $(cat "$work/out") == saved ]] || fail "OK printed: $(cat "$work/out") $(cat "$work/err")"
titles=$("$plumora" show "$work/w.plumora" | python3 -c '
import json, sys
print(" / ".join(entry.split("|")[1] for entry in json.load(sys.stdin)["m_arrPlaylist"]))')
[[ $titles == "Aurora / Polar Night / Midnight Sun / Borealis" ]] || fail "the album came as: $titles"
echo "add folder in a window: OK"
