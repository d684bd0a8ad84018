#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wendmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Everything CI checks: the fuzz runs of the maze reader and of the file code, the tests in a warnings-as-errors
# build, the tests again under AddressSanitizer and UBSan, and the Debian package built,
# validated, installed, run and removed. Stops at the first failure.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install-missing.sh"
install_missing "${test_packages[@]}"
jobs=2

# The maze reader, and the window's file code over real files, under libFuzzer. Seeds and run
# counts are fixed so a run is reproducible; the counts are sized to about a minute on a CI
# core for the two together: the reader's inputs run to 1 MiB, so its runs are dearer.
clangxx="$(command -v clang++-14 || command -v clang++)"
cmake -S "$root/fuzz" -B "$root/build-fuzz" -DCMAKE_CXX_COMPILER="$clangxx"
cmake --build "$root/build-fuzz" -j"$jobs"
fuzz() {
    local target="$1" corpus="$2" runs="$3"
    echo "== fuzz: $target"
    local work="$root/build-fuzz/ci-corpus-$corpus" artifacts="$root/build-fuzz/ci-artifacts-$corpus"
    local log="$root/build-fuzz/ci-fuzz-$corpus.log"
    rm -rf "$work" "$artifacts"
    mkdir -p "$work" "$artifacts"
    # New inputs go to the first folder, so the committed seeds stay as they are. Its
    # progress lines run to a thousand, so they go to a log and only the end is shown.
    if ! "$root/build-fuzz/$target" -seed=1 -runs="$runs" -max_len=1048576 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$root/fuzz/corpus/$corpus" >"$log" 2>&1; then
        tail -n 80 "$log"
        echo "fuzz: FAILED; the input is in $artifacts, the whole log in $log"
        exit 1
    fi
    tail -n 7 "$log"
}
fuzz MazeTextFuzz text 25000
fuzz MazeFileFuzz file 60000

echo "== tests: RelWithDebInfo, warnings as errors"
cmake -S "$root" -B "$root/build-ci" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDMARK_WERROR=ON
cmake --build "$root/build-ci" -j"$jobs"
(cd "$root/build-ci" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

echo "== tests: Debug, AddressSanitizer and UBSan"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DWENDMARK_SANITIZE=ON -DWENDMARK_WERROR=ON
cmake --build "$root/build-asan" -j"$jobs"
(
    cd "$root/build-asan"
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=1
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1
    ctest --output-on-failure -j"$jobs"
)

# Last, as it installs and removes the package on this machine.
echo "== package: build, validate, install, run, remove"
bash "$root/scripts/check-package.sh"
