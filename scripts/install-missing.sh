# SPDX-FileCopyrightText: 2026 The Wendmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: installs the Debian packages named that are not installed yet.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    echo "== installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# What building and running the program needs.
# (qt6-tools-dev and qt6-l10n-tools make the translations, qt6-translations-l10n has Qt's own;
# giflib, libimagequant and libwebp write the animations, found through pkgconf.)
program_packages=(build-essential cmake pkgconf qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n qt6-svg-dev libgl-dev libfontconfig-dev fonts-dejavu-core libgif-dev libimagequant-dev libwebp-dev)
# And what the tests, the fuzzer, the benchmarks and the Xvfb run need besides (libx11-dev
# for the start-up probe, which watches the screen; poppler-utils reads the printed
# worksheet's text back).
test_packages=("${program_packages[@]}" libbenchmark-dev clang-14 libclang-rt-14-dev
    xvfb xauth imagemagick x11-utils xdotool libx11-dev poppler-utils)
# And what scripts/package.sh and its checks need besides: dpkg-shlibdeps (dpkg-dev, which
# calls `file`) for the dependencies, and the validators of the package and its files.
package_packages=("${program_packages[@]}" dpkg-dev file lintian appstream desktop-file-utils
    man-db groff-base)
