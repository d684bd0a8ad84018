#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and meets it as a user's machine would: the validators on the
# files it carries, lintian on the .deb, an install with apt-get, the installed program run
# without a display, and the removal. Installs and removes the package on this machine, so
# it wants root or sudo; a wendmark installed before is removed first.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install-missing.sh"
install_missing "${package_packages[@]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
fail() { echo "package: FAILED: $*" >&2; exit 1; }
app_id=org.example.wendmark

echo "== package: build"
deb="$("$root/scripts/package.sh")"
echo "$deb"
version="$(dpkg-deb -f "$deb" Version)"

echo "== package: the files it carries"
unpacked="$(mktemp -d)"
installed_here=false
# A check that fails after the install takes the package away again all the same.
cleanup() {
    rm -rf "$unpacked"
    if $installed_here && dpkg-query -W -f='${Status}' wendmark 2>/dev/null | grep -q "ok installed"; then
        "${apt[@]}" -q remove -y wendmark >/dev/null || true
    fi
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$unpacked"
expected=(
    usr/bin/wendmark
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/man/man1/wendmark.1.gz
    usr/share/doc/wendmark/copyright
    usr/share/doc/wendmark/changelog.Debian.gz
)
# Every size the generator draws, in the icon theme.
for icon in "$root"/assets/icon/wendmark-*.png; do
    size="${icon##*-}"
    size="${size%.png}"
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/wendmark.png")
done
for file in "${expected[@]}"; do
    [[ -f $unpacked/$file ]] || fail "the package lacks /$file"
done
desktop-file-validate "$unpacked/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$app_id.metainfo.xml"
# The tree as installed: the metainfo's launchable must find its desktop entry there.
appstreamcli validate-tree --no-net "$unpacked"
# man and groff name every problem they meet; none is let through. A fixed locale, so a
# locale this machine lacks is not taken for a fault of the page.
warnings="$(LC_ALL=C.UTF-8 man --warnings -l "$unpacked/usr/share/man/man1/wendmark.1.gz" 2>&1 >/dev/null)"
[[ -z $warnings ]] || fail "the manual page: $warnings"

echo "== package: lintian"
lintian --fail-on error --display-info "$deb"

echo "== package: install, run, remove"
if dpkg-query -W -f='${Status}' wendmark 2>/dev/null | grep -q "ok installed"; then
    echo "removing the wendmark installed before, so the one just built is the one tested"
    "${apt[@]}" -q remove -y wendmark
fi
installed_here=true
"${apt[@]}" -q install -y "$deb"
dpkg -L wendmark
# As a user without a display would start it: --version must answer before Qt looks for one.
status=0
output="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/wendmark --version)" || status=$?
[[ $status -eq 0 ]] || fail "/usr/bin/wendmark --version ended with status $status"
[[ $output == "Wendmark $version" ]] || fail "/usr/bin/wendmark --version printed \"$output\", not \"Wendmark $version\""
echo "/usr/bin/wendmark --version: $output"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/wendmark --no-such-option >/dev/null 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "/usr/bin/wendmark --no-such-option ended with status $status, not 2"
"${apt[@]}" -q remove -y wendmark
if dpkg-query -W -f='${Status}' wendmark 2>/dev/null | grep -q "ok installed"; then
    fail "wendmark is still installed after apt-get remove"
fi
[[ ! -e /usr/bin/wendmark ]] || fail "/usr/bin/wendmark is still there after apt-get remove"
echo "package: built, validated, installed, run and removed: $(basename "$deb")"
