#!/usr/bin/env bash
# plumora edit in a real X11 window (Xvfb), driven by key presses from outside the process as a user's
# keyboard sends them: OK saves, Cancel leaves the file byte for byte, a file that cannot be written
# keeps its old bytes; no display, one that shows no windows, a dead display or an unreadable file
# give one line and status 2.
set -uo pipefail
plumora=$1
work=$(mktemp -d)
xvfb=
editor=
cleanup() {
  [[ -n $editor ]] && kill "$editor" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  chattr -i "$work/locked" 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -1 "$work/display")
unset QT_QPA_PLATFORM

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

# A file that cannot be written on OK keeps its old bytes and says why.
mkdir "$work/locked" && cp "$work/before" "$work/locked/w.plumora"
if [[ $(id -u) -eq 0 ]]; then chattr +i "$work/locked" 2>/dev/null; else chmod a-w "$work/locked"; fi
if touch "$work/locked/probe" 2>/dev/null; then
  echo "skipped the unwritable case: this file system lets root write anyway"
else
  edit "$work/locked/w.plumora"
  windows 1
  xdotool key Tab Tab Tab Tab space ctrl+Tab Return
  finish && fail "saving into a locked folder succeeded: $(cat "$work/out")"
  grep -q "cannot save" "$work/err" || fail "no reason given: $(cat "$work/err")"
  cmp -s "$work/before" "$work/locked/w.plumora" || fail "the old file was damaged"
fi
echo "edit command: OK"
