#!/usr/bin/env bash
# Installs the built program under a scratch prefix the way a user would with
# `cmake --install`, and checks that a desktop can offer it: the executable,
# its menu entry and its icons, each where the freedesktop rules look, the
# file managers' "Erase with Tolmerith" where Dolphin and Nemo look, and the
# software centres' description; every text a menu or software centre shows,
# in each language the program has a catalogue for. (What their command lines
# do is start_files_test.sh's; appstream_metainfo validates the description.)
#
#   bash install_test.sh <build folder> [<installed prefix>]
#
# Given an installed prefix (a package's tree, e.g. an RPM's usr), checks that
# instead of installing.
set -uo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 <build folder> [<installed prefix>]" >&2
  exit 2
fi
build=$1
source=$(dirname "$0")/../..

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ $# -eq 2 ]; then
  prefix=$2
else
  prefix=$(mktemp -d)
  trap 'rm -rf -- "$prefix"' EXIT
  cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install failed"; }
  rm -f "$prefix.log"
fi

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

# The languages are those of the program's catalogues, so a new catalogue
# asks for its menu texts too.
languages=$(cd "$source/translations" && ls tolmerith_*.ts | sed 's/^tolmerith_//; s/\.ts$//')
[ -n "$languages" ] || fail "no catalogues under $source/translations"
for language in $languages; do
  while read -r file key; do
    grep -q "^$key\[$language\]=." "$prefix/share/$file" || fail "share/$file has no $key[$language]"
  done <<END
applications/tolmerith.desktop GenericName
applications/tolmerith.desktop Comment
applications/tolmerith.desktop Keywords
kio/servicemenus/tolmerith-erase.desktop Name
nemo/actions/tolmerith-erase.nemo_action Name
nemo/actions/tolmerith-erase.nemo_action Comment
END
done
# A list without its closing semicolon loses its last keyword in some menus;
# desktop-file-validate lets it pass.
if grep '^Keywords\(\[.*\]\)\?=' "$entry" | grep -v ';$' >&2; then
  fail "keyword lists above do not end with ';'"
fi

metainfo="$prefix/share/metainfo/invalid.tolmerith.tolmerith.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream description at ${metainfo#"$prefix/"}"
# Joined to the installed entry, and telling of this version.
launchable=$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")
[ -f "$prefix/share/applications/$launchable" ] || fail "the metainfo launches '$launchable', which is not installed"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
newest=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
[ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', the program's version $version"
for language in $languages; do
  for element in summary description/p; do
    [ "$(xmllint --xpath "count(/component/$element[@xml:lang='$language'])" "$metainfo")" -gt 0 ] ||
      fail "the metainfo has no $element in $language"
  done
done

for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/tolmerith.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon at ${icon#"$prefix/"}"
  [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] ||
    fail "the ${size}x${size} icon is $(identify -format '%m %wx%h' "$icon")"
done

echo "PASS: executable, desktop entry, file manager actions, metainfo and icons installed under the prefix, texts in $(wc -w <<<"$languages") languages"
