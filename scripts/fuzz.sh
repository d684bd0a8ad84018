#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wendmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the maze reader (MazeTextFuzz, the default) or the window's file code over real files
# (MazeFileFuzz) for the given seconds (default 600). The corpus each grows is kept in
# build-fuzz/corpus-<text|file> between runs; crashes are written to build-fuzz/artifacts.
# Usage: scripts/fuzz.sh [seconds] [MazeTextFuzz|MazeFileFuzz]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install-missing.sh"
install_missing "${test_packages[@]}"
seconds="${1:-600}"
target="${2:-MazeTextFuzz}"
case "$target" in
    MazeTextFuzz) corpus=text ;;
    MazeFileFuzz) corpus=file ;;
    *) echo "fuzz.sh: no fuzzer $target" >&2; exit 2 ;;
esac

clangxx="$(command -v clang++-14 || command -v clang++)"
cmake -S "$root/fuzz" -B "$root/build-fuzz" -DCMAKE_CXX_COMPILER="$clangxx"
cmake --build "$root/build-fuzz" -j2
mkdir -p "$root/build-fuzz/corpus-$corpus" "$root/build-fuzz/artifacts"
exec "$root/build-fuzz/$target" -max_total_time="$seconds" -max_len=1048576 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$root/build-fuzz/artifacts/" \
    "$root/build-fuzz/corpus-$corpus" "$root/fuzz/corpus/$corpus"
