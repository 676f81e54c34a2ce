#!/usr/bin/env bash
# plumora edit in a real X11 window (Xvfb), driven by key presses from outside the process as a user's
# keyboard sends them: OK saves, Cancel leaves the file byte for byte, a file that could not be saved
# is refused before any window, a save that fails anyway and a file changed meanwhile bring the sheet
# back with the edits; no display, one that shows no windows, a dead display or an unreadable file
# give one line and status 2.
set -uo pipefail
plumora=$1
source "$(dirname "$0")/x11_test_support.sh"
on_cleanup() {
  chattr -i "$work/locked" "$work/later" 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
}

# Without a display: one line, status 2, nothing opens.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$plumora" new "$work/w.plumora" >/dev/null || fail "new"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$plumora" edit "$work/w.plumora" 2>&1)
status=$?
[[ $status -eq 2 && $(wc -l <<<"$out") -eq 1 && $out == *"no display"* ]] || fail "no display: status $status: $out"
# A platform that shows no windows: a sheet there could never be closed, so edit says so at once.
out=$(QT_QPA_PLATFORM=offscreen timeout 20 "$plumora" edit "$work/w.plumora" 2>&1)
status=$?
[[ $status -eq 2 && $(wc -l <<<"$out") -eq 1 && $out == *"shows no windows"* ]] ||
  fail "offscreen: status $status: $out"
# A display that does not answer: edit says so; the preview, which needs no window, draws offscreen.
out=$(env -u QT_QPA_PLATFORM DISPLAY=nowhere "$plumora" edit "$work/w.plumora" 2>&1)
status=$?
[[ $status -eq 2 && $out == *"cannot open display nowhere"* ]] || fail "dead display: status $status: $out"
env -u QT_QPA_PLATFORM DISPLAY=nowhere "$plumora" preview "$work/w.plumora" -o "$work/w.png" >/dev/null 2>&1 ||
  fail "preview with a dead display failed"

start_xvfb -screen 0 1280x1024x24 -noreset

# Waits until exactly n windows called Plumora are up and gives the newest the keyboard.
windows() {
  local n=$1 ids
  for _ in $(seq 100); do
    ids=$(xdotool search --onlyvisible --name '^Plumora$' 2>/dev/null | sort -n)
    if [[ $(grep -c . <<<"$ids") -eq $n ]]; then
      sleep 0.2
      xdotool windowfocus --sync "$(tail -1 <<<"$ids")"
      sleep 0.3
      return 0
    fi
    kill -0 "$editor" 2>/dev/null || fail "the editor ended early: $(cat "$work/out" "$work/err")"
    sleep 0.1
  done
  fail "no $n Plumora window(s) came up: $(xdotool search --name . getwindowname %@ 2>&1 | head -5)"
}

# Starts the editor on a file in the background.
edit() {
  "$plumora" edit "$1" >"$work/out" 2>"$work/err" &
  editor=$!
}
finish() {
  wait "$editor"
  local status=$?
  editor=
  return $status
}

# An unreadable file: the usual one-line error, no window.
out=$("$plumora" edit "$work/missing.plumora" 2>&1)
status=$?
[[ $status -eq 2 && $(wc -l <<<"$out") -eq 1 && $out == *missing.plumora* ]] || fail "missing file: $status: $out"

# OK by keyboard alone: add a track through the track dialog, replace a label, Enter.
edit "$work/w.plumora"
windows 1
xdotool key Tab Return                 # Add... opens the track dialog
windows 2
xdotool type --delay 20 "new.mp3"
xdotool key Tab Tab Tab Tab
xdotool type --delay 20 "New title"
xdotool key Return                     # OK of the track dialog
sleep 0.3
windows 1                              # without a window manager, nobody hands the focus back
xdotool key shift+Tab ctrl+Tab ctrl+Tab
xdotool type --delay 20 "Louder"
xdotool key Return                     # OK of the sheet
finish || fail "edit with OK: $(cat "$work/err")"
[[ $(cat "$work/out") == saved ]] || fail "OK printed: $(cat "$work/out")"
shown=$("$plumora" show "$work/w.plumora")
grep -q '"new.mp3|New title||"' <<<"$shown" || fail "the added track is missing: $shown"
grep -q '"m_strLabelVolume": "Louder"' <<<"$shown" || fail "the label was not saved: $shown"

# The listener page through its mnemonics: Alt+S and Alt+I show the speed control and the skip buttons,
# Alt+B reaches the seconds back (enabled once the skip buttons are on), Alt+K turns the keys off.
edit "$work/w.plumora"
windows 1
xdotool key ctrl+Tab ctrl+Tab ctrl+Tab
sleep 0.3
xdotool key alt+s alt+i
sleep 0.6                              # a mnemonic clicks after a short animation
xdotool key alt+b
xdotool type --delay 20 "45"
xdotool key alt+k
sleep 0.6
xdotool key Return
finish || fail "edit of the listener page: $(cat "$work/err")"
shown=$("$plumora" show "$work/w.plumora")
for pair in '"m_bShowSpeed": 1' '"m_bShowSkip": 1' '"m_nSkipBack": 45' '"m_bKeys": 0'; do
  grep -q "$pair" <<<"$shown" || fail "the listener page did not save $pair: $shown"
done
"$plumora" set "$work/w.plumora" m_bShowSpeed=0 m_bShowSkip=0 m_nSkipBack=15 m_bKeys=1 >/dev/null ||
  fail "set back"

# Cancel after changes: the file stays byte for byte. (Space clicks a button at once; a mnemonic
# such as Alt+M clicks only after a short animation.)
cp "$work/w.plumora" "$work/before"
edit "$work/w.plumora"
windows 1
xdotool key Tab Tab Tab Tab space      # Remove All
xdotool key ctrl+Tab Escape
finish || fail "edit with Cancel: $(cat "$work/err")"
[[ $(cat "$work/out") == unchanged ]] || fail "Cancel printed: $(cat "$work/out")"
cmp -s "$work/before" "$work/w.plumora" || fail "Cancel changed the file"

# A file that could not be saved is refused before any window: one line, status 2.
mkdir "$work/locked" && cp "$work/before" "$work/locked/w.plumora" && cp "$work/before" "$work/ro.plumora"
chmod 444 "$work/ro.plumora"
out=$(timeout 20 "$plumora" edit "$work/ro.plumora" 2>&1)
status=$?
[[ $status -eq 2 && $(wc -l <<<"$out") -eq 1 && $out == *"is read-only"* ]] || fail "read-only file: $status: $out"
lock() { if [[ $(id -u) -eq 0 ]]; then chattr +i "$1" 2>/dev/null; else chmod a-w "$1"; fi; }
unlock() { if [[ $(id -u) -eq 0 ]]; then chattr -i "$1" 2>/dev/null; else chmod u+w "$1"; fi; }
lock "$work/locked"
if touch "$work/locked/probe" 2>/dev/null; then
  echo "skipped the unwritable cases: this file system lets root write anyway"
  echo "edit command: OK"
  exit 0
fi
out=$(timeout 20 "$plumora" edit "$work/locked/w.plumora" 2>&1)
status=$?
[[ $status -eq 2 && $(wc -l <<<"$out") -eq 1 && $out == *"cannot be saved"* ]] || fail "locked folder: $status: $out"
cmp -s "$work/before" "$work/locked/w.plumora" || fail "the refused file changed"

# Waits until the Plumora window up is another one than the window $1, gives it the keyboard and
# prints its id: the box that OK brings up, or the sheet that comes back after it.
next_window() {
  local old=$1 ids
  for _ in $(seq 100); do
    ids=$(xdotool search --onlyvisible --name '^Plumora$' 2>/dev/null | sort -n)
    if [[ $(grep -c . <<<"$ids") -eq 1 && $ids != "$old" ]]; then
      sleep 0.2
      xdotool windowfocus --sync "$ids"
      sleep 0.3
      echo "$ids"
      return 0
    fi
    kill -0 "$editor" 2>/dev/null || fail "the editor ended early: $(cat "$work/out" "$work/err")"
    sleep 0.1
  done
  fail "no other Plumora window came up"
}
front() { xdotool search --onlyvisible --name '^Plumora$' 2>/dev/null | sort -n | tail -1; }

# A save that fails anyway (the folder locked while the sheet is open) keeps the edits: a box says
# why, the sheet comes back with them, and OK saves them once the folder can be written again.
mkdir "$work/later" && cp "$work/before" "$work/later/w.plumora"
edit "$work/later/w.plumora"
windows 1
sheet=$(front)
xdotool key Tab Tab Tab Tab space      # Remove All
lock "$work/later"
xdotool key ctrl+Tab Return
box=$(next_window "$sheet")
xdotool key Return                     # OK of the box
sheet=$(next_window "$box")
cmp -s "$work/before" "$work/later/w.plumora" || fail "the failed save changed the file"
unlock "$work/later"
xdotool key ctrl+Tab Return
finish || fail "edit after a failed save: $(cat "$work/err")"
[[ $(cat "$work/out") == saved ]] || fail "OK after a failed save printed: $(cat "$work/out")"
grep -q '"m_arrPlaylist": \[\]' <<<"$("$plumora" show "$work/later/w.plumora")" || fail "the edits were lost"

# Another command saves the file while the sheet is open: OK asks. Keep leaves the other change and
# brings the sheet back; OK again and Overwrite saves the sheet's settings.
cp "$work/before" "$work/w.plumora"
edit "$work/w.plumora"
windows 1
sheet=$(front)
xdotool key Tab Tab Tab Tab space      # Remove All
"$plumora" set "$work/w.plumora" m_nFontSize=22 || fail "set beside the editor"
cp "$work/w.plumora" "$work/other"
xdotool key ctrl+Tab Return
box=$(next_window "$sheet")
xdotool key Escape                     # Keep
sheet=$(next_window "$box")
cmp -s "$work/other" "$work/w.plumora" || fail "Keep did not keep the other change"
xdotool key ctrl+Tab Return
box=$(next_window "$sheet")
xdotool key Return                     # Overwrite
finish || fail "edit with Overwrite: $(cat "$work/err")"
[[ $(cat "$work/out") == saved ]] || fail "Overwrite printed: $(cat "$work/out")"
shown=$("$plumora" show "$work/w.plumora")
grep -q '"m_arrPlaylist": \[\]' <<<"$shown" && grep -q '"m_nFontSize": 12' <<<"$shown" ||
  fail "Overwrite did not save the sheet's settings: $shown"
echo "edit command: OK"
