#!/usr/bin/env bash
# Installs the built program under a scratch prefix the way a user would with
# `cmake --install`, and checks that a desktop can offer it: the executable,
# its menu entry and its icon, each where the freedesktop rules look, and the
# file managers' "Erase with Tolmerith" where Dolphin and Nemo look. (What
# their command lines do is start_files_test.sh's.)
#
#   bash install_test.sh <build folder>
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <build folder>" >&2
  exit 2
fi
build=$1
prefix=$(mktemp -d)
trap 'rm -rf -- "$prefix"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install failed"; }
rm -f "$prefix.log"

[ -x "$prefix/bin/tolmerith" ] || fail "no executable at bin/tolmerith"

entry="$prefix/share/applications/tolmerith.desktop"
[ -f "$entry" ] || fail "no desktop entry at share/applications/tolmerith.desktop"
for line in '[Desktop Entry]' 'Type=Application' 'Name=Tolmerith' 'Exec=tolmerith %F' 'Icon=tolmerith'; do
  grep -qxF -- "$line" "$entry" || fail "the desktop entry lacks the line: $line"
done
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
for action in kio/servicemenus/tolmerith-erase.desktop nemo/actions/tolmerith-erase.nemo_action; do
  [ -f "$prefix/share/$action" ] || fail "no file manager action at share/$action"
done

for size in 48 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/tolmerith.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon at ${icon#"$prefix/"}"
  [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] ||
    fail "the ${size}x${size} icon is $(identify -format '%m %wx%h' "$icon")"
done

echo "PASS: executable, desktop entry, file manager actions and icons installed under the prefix"
