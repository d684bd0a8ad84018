#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wendmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The peak memory of the real program on the largest maze: started fresh under Xvfb, it opens
# the 4096 x 4096 maze of depth-first carving from seed 1 with 10 % openings from its file,
# checks Search, Use the whole maze, and searches it from column 1, row 1 to column 4095, row
# 4095 with the keyboard. Prints VmHWM from /proc/<pid>/status once the result is told.
# Usage: scripts/whole-maze-memory.sh [build folder, by default build]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
program="$build/app/wendmark"
generator="$build/tools/mazegen/wendmark-mazegen"
for needed in "$program" "$generator"; do
    [[ -x $needed ]] || { echo "no $needed: build the program first" >&2; exit 2; }
done
source "$root/scripts/install-missing.sh"
install_missing xvfb xauth xdotool

work="$(mktemp -d)"
xvfb=""
wendmark=""
finish() {
    [[ -n $wendmark ]] && kill "$wendmark" 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

"$generator" 4096 4096 1 10 "$work/big.txt"

# A display of its own, whichever number is free.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

LC_ALL=C LANGUAGE=en "$program" "$work/big.txt" 2>/dev/null &
wendmark=$!

# The window first, a message box over it after it: windows are numbered as they are made.
windows() { (xdotool search --onlyvisible --pid "$wendmark" --name '^Wendmark$' 2>/dev/null || true) | sort -n; }
# Waits for a message box over the window, and answers it. The progress of a load shows over
# the window too, for a moment: a box is one that stays.
answer() {
    local seen="" since=0
    for _ in $(seq 1200); do
        local top
        top="$(windows | tail -n 1)"
        if (($(windows | wc -l) < 2)); then
            seen=""
        elif [[ $top != "$seen" ]]; then
            seen="$top"
            since=$SECONDS
        elif ((SECONDS - since >= 2)); then
            xdotool windowfocus --sync "$top" key Return
            sleep 0.5
            return 0
        fi
        sleep 0.1
    done
    echo "no message showed within two minutes" >&2
    exit 1
}
keys() { xdotool windowfocus --sync "$(windows | head -n 1)" key --delay "${delay:-50}" "$@"; }

answer                       # Please choose the starting position.
keys alt+s w                 # Search, Use the whole maze
keys Tab space               # the cell cursor, on column 1, row 1: the start
answer                       # Please choose the final destination.
delay=1 keys $(printf 'Right %.0s' $(seq 4094)) $(printf 'Down %.0s' $(seq 4094))
keys space                   # the destination: the search runs
answer                       # The path length to the destination = ...
grep -E '^Vm(HWM|RSS)' "/proc/$wendmark/status"
