#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wendmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and runs them; arguments go to each Google Benchmark
# program, e.g. --benchmark_filter=Read --benchmark_repetitions=5.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install-missing.sh"
install_missing "${test_packages[@]}"
build="$root/build-bench"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DWENDMARK_BUILD_BENCH=ON -DWENDMARK_BUILD_TESTS=OFF
# Only the benchmarks and what they link: the tools and the tests are not measured.
programs=(MazeBench SearchBench RouteBench AreaBench QueueSearchBench GeneratorBench SceneBench WindowBench ViewBench TraceBench ExportBench)
cmake --build "$build" --target "${programs[@]}" -j2
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for program in "${programs[@]}"; do
    "$build/bench/$program" "$@"
done
