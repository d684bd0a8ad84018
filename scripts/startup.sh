#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wendmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the program's start as a whole process, beside a bare Qt window that shows one
# 640 x 480 picture: both built in Release and started by turns on an X server of their own,
# 10 times each (or the number given). Prints the time from exec to the first frame on the
# screen, the peak memory and the CPU time of every start, their medians, and the ratios.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install-missing.sh"
install_missing "${test_packages[@]}"
runs="${1:-10}"
build="$root/build-bench"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DWENDMARK_BUILD_BENCH=ON -DWENDMARK_BUILD_TESTS=OFF
cmake --build "$build" --target wendmark BareWindow StartupProbe -j2

# A black screen, so that an unpainted window shows one colour; the server picks a free
# display number and writes it once it is ready.
displayFile="$(mktemp)"
runtimeDir="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x800x24 -br 3>"$displayFile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$displayFile" "$runtimeDir"' EXIT
for _ in $(seq 100); do
    [[ -s $displayFile ]] && break
    sleep 0.1
done
[[ -s $displayFile ]] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$displayFile")"
unset QT_QPA_PLATFORM
# As a desktop session has it; without it Qt warns on every start.
export XDG_RUNTIME_DIR="$runtimeDir"
"$build/bench/StartupProbe" "$runs" "$build/app/wendmark" "$build/bench/BareWindow"
