#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wendmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The memory the program peaks at with the largest mazes: started fresh on its own X server,
# it opens a 4096 x 4096 maze file named on the command line, then generates a 4096 x 4096
# maze through Edit, Generate maze, and its peak resident size (VmHWM) is printed.
# Usage: scripts/large-maze-memory.sh [program]   (default: build/app/wendmark)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$root/build/app/wendmark}"
source "$root/scripts/install-missing.sh"
install_missing xvfb xdotool
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A maze of walls and pathways, as the program writes them.
python3 - "$work/large.txt" <<'EOF'
import sys
side = 4096
row = ("0,1," * (side // 2) + "\r\n").encode()
with open(sys.argv[1], "wb") as out:
    out.write(b"%d,%d,\r\n" % (side, side))
    for _ in range(side):
        out.write(row)
EOF

# A display nobody holds.
for n in $(seq 80 99); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

env LC_ALL=C LANGUAGE=en "$program" "$work/large.txt" >/dev/null 2>&1 &
app=$!
pids+=($app)
# Each step is done once the program has used no processor time for a second.
cpu() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
settle() {
    local last=-1 now
    for _ in $(seq 300); do
        sleep 1
        now="$(cpu)"
        [[ "$now" == "$last" ]] && return
        last="$now"
    done
}
main() { xdotool search --onlyvisible --name '^Wendmark$' 2>/dev/null | head -1; }
settle
# The load's prompt for the start.
xdotool key --clearmodifiers Return
settle

# Edit, Generate maze: 4096 columns and rows, the rest as offered.
xdotool windowfocus --sync "$(main)"
xdotool key --clearmodifiers alt+e
sleep 0.5
xdotool key g
sleep 1
xdotool key Tab Tab Tab ctrl+a
xdotool type 4096
xdotool key Tab ctrl+a
xdotool type 4096
xdotool key Return
settle
awk '/VmHWM/ { printf "VmHWM %d kB (%.1f MiB)\n", $2, $2 / 1024 }' "/proc/$app/status"
xdotool windowfocus --sync "$(main)"
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
