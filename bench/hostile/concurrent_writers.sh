#!/usr/bin/env bash
# Writers side by side in one folder, as a user's scripts and the editor run them: SETS `set`s on a
# few widget files (JOBS at a time), then ADDS `add`s at once into one cover store, each of TRACKS
# tracks with a cover of its own. Prints how many sets failed and how many tracks lost their cover.
# Usage: bench/hostile/concurrent_writers.sh [HARNESS]   (default build/plumora)
set -uo pipefail
plumora=${1:-build/plumora}
[[ ${1:-} == --help ]] && { sed -n 2,5p "$0" | sed 's/^# \{0,1\}//'; exit 0; }
sets=${SETS:-2400} jobs=${JOBS:-48} adds=${ADDS:-20} tracks=${TRACKS:-200}
work=$(mktemp -d "${PLUMORA_BENCH_DIR:-/tmp}/plumora-writers-XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data

for w in 0 1 2 3 4 5 6 7; do "$plumora" new "$work/w$w.plumora" >/dev/null || exit 2; done
seq "$sets" | xargs -P "$jobs" -I{} sh -c '"$0" set "$1/w$(({} % 8)).plumora" m_nFontSize=$(({} % 30 + 8)) 2>>"$1/set-errors" || echo x >>"$1/set-failed"' "$plumora" "$work"
failed=$(cat "$work/set-failed" 2>/dev/null | wc -l)
echo "set: $failed of $sets failed$( [[ -s $work/set-errors ]] && echo " ($(sort "$work/set-errors" | uniq -c | sort -rn | head -1 | sed 's/^ *//'))")"

# One seed file with a cover, copied with a different cover each (the picture's bytes differ).
ffmpeg -v error -f lavfi -i sine=d=0.2 -f lavfi -i color=red:s=8x8:d=1 -map 0 -map 1 -c:v png \
  -disposition:v attached_pic -id3v2_version 3 "$work/seed.mp3" || exit 2
python3 - "$work" "$adds" "$tracks" <<'PY'
import os, sys
work, adds, tracks = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
seed = open(os.path.join(work, "seed.mp3"), "rb").read()
# The PNG's end chunk is followed by a counter: every copy's picture is different bytes.
end = seed.index(b"IEND") + 8
for a in range(adds):
    os.makedirs(os.path.join(work, f"album{a}"))
    for t in range(tracks):
        tag = f"{a:04d}{t:04d}".encode()
        # The ID3 frame's size grows by the counter's length: patch the APIC frame size and tag size.
        data = bytearray(seed[:end] + tag + seed[end:])
        apic = data.index(b"APIC")
        size = int.from_bytes(data[apic + 4:apic + 8], "big") + len(tag)
        data[apic + 4:apic + 8] = size.to_bytes(4, "big")
        tagsize = data[6:10]
        n = (tagsize[0] << 21 | tagsize[1] << 14 | tagsize[2] << 7 | tagsize[3]) + len(tag)
        data[6:10] = bytes([(n >> 21) & 127, (n >> 14) & 127, (n >> 7) & 127, n & 127])
        open(os.path.join(work, f"album{a}", f"{t}.mp3"), "wb").write(data)
PY
for a in $(seq 0 $((adds - 1))); do
  "$plumora" new "$work/a$a.plumora" >/dev/null
  "$plumora" add "$work/a$a.plumora" "$work/album$a" >/dev/null 2>>"$work/add-errors" &
done
wait
lost=0
for a in $(seq 0 $((adds - 1))); do
  lost=$((lost + $("$plumora" show "$work/a$a.plumora" | grep -c '\.mp3|[^|]*|[^|]*|"')))
done
echo "add: $lost of $((adds * tracks)) tracks lost their cover; $(ls "$XDG_DATA_HOME/plumora/covers" | wc -l) covers stored"
