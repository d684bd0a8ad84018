#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wendmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Wendmark in Release and starts it; arguments go to the program.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install-missing.sh"
install_missing "${program_packages[@]}"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j2
exec "$root/build/app/wendmark" "$@"
