#!/usr/bin/env bash
# Installs a build into a throw-away prefix, as `cmake --install BUILD --prefix P` would on a
# player's machine, and checks what a desktop expects of it: the program, its asset tree in
# P/share/pelmora, the desktop entry and the AppStream file valid, the icon in every hicolor
# size, and the installed program starting from its own folder without --assets.
# Usage: tests/install/check_install.sh BUILD
set -uo pipefail
build=$(cd "$1" && pwd)
prefix=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install check: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; fail "cmake --install failed"; }
rm -f "$prefix.log"
[ -x "$prefix/bin/pelmora" ] || fail "no program in bin/"
[ -f "$prefix/share/pelmora/appSettings.txt" ] || fail "no asset tree in share/pelmora/"
[ ! -e "$prefix/share/pelmora/tests" ] || fail "the tests' seeds were installed with the asset tree"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/pelmora.png"
  [ -f "$icon" ] || fail "no icon $icon"
done
desktop="$prefix/share/applications/com.quillmere.Pelmora.desktop"
metainfo="$prefix/share/metainfo/com.quillmere.Pelmora.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no AppStream file"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"

# The installed program finds its asset tree from where it lies; run from elsewhere, with no
# asset tree beside it and no --assets.
user="$prefix/user"
mkdir -p "$user"
out=$(cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/bin/pelmora" --headless --frames 30 \
  --step 16 --user-dir "$user" 2>&1) || { echo "$out"; fail "the installed program did not run"; }
[ -f "$user/globalValues.dat" ] || { echo "$out"; fail "the installed program saved nothing"; }
echo "install check: the installed game, its assets, desktop entry, AppStream file and icons are in place"
