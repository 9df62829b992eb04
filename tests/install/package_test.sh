#!/usr/bin/env bash
# Builds the Debian package from a build folder, the way scripts/package does,
# into a scratch folder, and checks it without installing it: its name and
# control fields, libraries found from the executable, exactly the files
# `cmake --install` puts in place (plus Debian's copyright and changelog), all
# owned by root with the usual modes, and no error from lintian.
#
#   bash package_test.sh <build folder>
#
# Needs cpack, dpkg-deb, dpkg-shlibdeps (dpkg-dev) and lintian.
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <build folder>" >&2
  exit 2
fi
build=$(realpath -e -- "$1") || { echo "FAIL: no build folder at $1" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
. "$(dirname "$0")/package_checks.sh"

for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
arch=$(dpkg --print-architecture)

build_package DEB "tolmerith_${version}_${arch}.deb"
deb="$work/cpack/tolmerith_${version}_${arch}.deb"

# --- Control fields ----------------------------------------------------------

field() {
  dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = tolmerith ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture), expected $arch"
[ "$(field Section)" = utils ] || fail "Section: $(field Section), expected utils"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority), expected optional"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is not a name and an address: $(field Maintainer)"
description=$(field Description)
[ -n "$(head -n 1 <<<"$description")" ] || fail "the description has no summary line"
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "the description has no long description under its summary"
pass "control fields: $(field Package) $(field Version) $(field Architecture), section utils, maintainer $(field Maintainer)"

# The libraries the executable links, found by dpkg-shlibdeps, and the
# toolkit's window system plugins, which no library list shows.
depends=$(field Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    fail "Depends lacks $package: $depends"
done
pass "Depends: $depends"

# What a translated window needs beyond the libraries: the toolkit's own
# catalogues, and fonts with Japanese, Chinese and Hebrew glyphs.
recommends=$(field Recommends)
for package in fonts-wine qt6-translations-l10n fonts-ipafont-gothic fonts-wqy-microhei fonts-dejavu-core; do
  [[ ", $recommends," =~ [,\|]\ $package[\ ,] ]] || fail "Recommends lacks $package: $recommends"
done
pass "Recommends: $recommends"

# --- Contents ----------------------------------------------------------------

# Every entry as "type mode owner path", paths as installed.
dpkg-deb --contents "$deb" | awk '{ sub(/^\./, "", $6); print substr($1, 1, 1), $1, $2, $6 }' >"$work/contents"
# Exactly what `cmake --install` puts under /usr, and Debian's documents.
check_entries "$work/contents"
for path in /usr/share/applications/tolmerith.desktop /usr/share/icons/hicolor/48x48/apps/tolmerith.png \
  /usr/share/icons/hicolor/256x256/apps/tolmerith.png /usr/share/doc/tolmerith/copyright \
  /usr/share/doc/tolmerith/changelog.gz /usr/share/man/man1/tolmerith.1.gz /usr/share/kio/servicemenus/tolmerith-erase.desktop \
  /usr/share/nemo/actions/tolmerith-erase.nemo_action /usr/share/metainfo/invalid.tolmerith.tolmerith.metainfo.xml; do
  grep -qx -- "$path" "$work/packaged" || fail "the package lacks $path"
done
pass "contents: the $(wc -l <"$work/packaged") files of cmake --install, root's, with the usual modes"

# The licence in Debian's machine-readable form: every file under GPL-3+,
# whose text the system holds.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tolmerith/copyright >"$work/copyright" ||
  fail "could not read the package's copyright file"
head -n 1 "$work/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format: $(head -n 1 "$work/copyright")"
awk '/^Files: \*$/ { files = 1 } files && /^License:/ { print; exit }' "$work/copyright" | grep -qx 'License: GPL-3+' ||
  fail "the copyright file does not put every file under GPL-3+"
grep -q '/usr/share/common-licenses/GPL-3' "$work/copyright" || fail "the copyright file does not point to the licence's text"
pass "copyright: machine-readable, GPL-3+"

# --- lintian -----------------------------------------------------------------

# Errors fail; warnings are shown.
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1
status=$?
grep -v 'running with root privileges' "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian found errors (status $status)"
pass "lintian: no errors"

echo "PASS"
