#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in Release in build-package. Standard output gets only the
# .deb's path, for scripts to take; the build's messages go to standard error.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install-missing.sh"
install_missing "${package_packages[@]}" >&2
build="$root/build-package"

# Debian's hardening flags, as a Debian build of the package would use them; the file
# prefix map keeps the build folder's name out of the program. CMake reads no CPPFLAGS, so
# _FORTIFY_SOURCE goes in with the compiler flags.
eval "$(cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
# The About page's build date is the release's, so two builds of one release agree.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$root/packaging/changelog" -S Timestamp)"
export SOURCE_DATE_EPOCH

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DWENDMARK_BUILD_TESTS=OFF >&2
cmake --build "$build" -j2 >&2
rm -f "$build"/wendmark_*.deb
(cd "$build" && cpack -G DEB) >&2
deb=("$build"/wendmark_*.deb)
[[ ${#deb[@]} -eq 1 && -f ${deb[0]} ]] || { echo "package: no .deb was made in $build" >&2; exit 1; }
echo "${deb[0]}"
