#!/usr/bin/env bash
# Builds the RPM package from a build folder, the way scripts/package does,
# into a scratch folder, and checks it: its name and header fields, Requires
# found from the executable alone, exactly the files `cmake --install` puts in
# place, root's, with none of the system's own folders claimed, and no error
# from rpmlint. Then installs it with rpm into a scratch root, where the
# program answers --version and a desktop finds its entry, icons and metainfo
# (install_test.sh's checks, on the installed tree).
#
#   bash rpm_package_test.sh <build folder>
#
# Needs cpack, rpm and rpmbuild (rpm), and rpmlint.
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <build folder>" >&2
  exit 2
fi
build=$(realpath -e -- "$1") || { echo "FAIL: no build folder at $1" >&2; exit 1; }
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
. "$here/package_checks.sh"

for tool in cpack rpm rpmbuild rpmlint; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
arch=$(rpm --eval '%{_arch}')

build_package RPM "tolmerith-${version}-1.${arch}.rpm"
package="$work/cpack/tolmerith-${version}-1.${arch}.rpm"

query() {
  rpm -qp --queryformat "$1" "$package"
}

# --- Header ------------------------------------------------------------------

while read -r tag expected; do
  [ "$(query "%{$tag}")" = "$expected" ] || fail "$tag: $(query "%{$tag}"), expected $expected"
done <<END
NAME tolmerith
VERSION $version
RELEASE 1
ARCH $arch
LICENSE GPL-3.0-or-later
URL https://tolmerith.invalid/
END
[[ $(query '%{SUMMARY}') =~ ^[A-Z][^.]*[^.]$ ]] || fail "the summary is not a capitalised phrase: $(query '%{SUMMARY}')"
[ "$(query '%{DESCRIPTION}' | wc -l)" -ge 2 ] || fail "the description is missing or one line: $(query '%{DESCRIPTION}')"
query '%{CHANGELOGTEXT}' | grep -q . || fail "no changelog"
pass "header: $(query '%{NAME} %{VERSION}-%{RELEASE} %{ARCH}, %{LICENSE}, %{URL}'), changelog of $(query '[%{CHANGELOGTIME:day}\n]' | wc -l) entries"

# Requires: the libraries the executable links, by soname, the dynamic
# loader's features it uses, and rpm's own; no package named by hand, which
# would be one distribution's name.
rpm -qpR "$package" >"$work/requires"
for library in libc.so.6 'libstdc++.so.6' libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
  grep -qxF "$library()(64bit)" "$work/requires" || fail "Requires lacks $library()(64bit): $(paste -sd ' ' "$work/requires")"
done
if grep -vE '^(rpmlib\(.*\)|rtld\(.*\)|lib[^ ]+\.so[^ ]*|ld-linux[^ ]+\.so[^ ]*)( .*)?$' "$work/requires" >&2; then
  fail "Requires above are not libraries the executable links"
fi
# Provides: what software centres look the package up by.
rpm -qp --provides "$package" >"$work/provides"
for capability in 'application(tolmerith.desktop)' 'metainfo(invalid.tolmerith.tolmerith.metainfo.xml)'; do
  grep -qxF "$capability" "$work/provides" || fail "Provides lacks $capability: $(paste -sd ' ' "$work/provides")"
done
pass "Requires: $(paste -sd ' ' "$work/requires")"
pass "Provides: $(paste -sd ' ' "$work/provides")"

# --- Contents ----------------------------------------------------------------

# Every entry as "type mode owner path".
query '[%{FILEMODES:perms} %{FILEUSERNAME}/%{FILEGROUPNAME} %{FILENAMES}\n]' |
  awk '{ print substr($1, 1, 1), $1, $2, $3 }' >"$work/contents"
# Exactly what `cmake --install` puts under /usr, the Debian package's files.
check_entries "$work/contents"

# The folders it owns: its own and the file managers' action folders, never
# one the system's filesystem or icon theme packages own, which a second
# owner with other attributes would conflict with.
awk '$1 == "d" { print $4 }' "$work/contents" | sort >"$work/folders"
diff -u - "$work/folders" >&2 <<END || fail "the package owns other folders than its own"
/usr/share/doc/tolmerith
/usr/share/kio
/usr/share/kio/servicemenus
/usr/share/nemo
/usr/share/nemo/actions
END
pass "contents: the $(wc -l <"$work/packaged") files of cmake --install, root's, with the usual modes, in $(wc -l <"$work/folders") folders of its own"

# --- rpmlint -----------------------------------------------------------------

# With the settings of the distributions the package is for (rpmlint.toml).
# Errors fail; warnings are shown (docs/packaging.md says why each is left).
rpmlint -c "$here/rpmlint.toml" "$package" >"$work/rpmlint.log" 2>&1
status=$?
cat "$work/rpmlint.log"
[ "$status" -eq 0 ] && grep -q ' 0 errors,' "$work/rpmlint.log" || fail "rpmlint found errors (status $status)"
pass "rpmlint: no errors"

# --- Installed ---------------------------------------------------------------

# The libraries are the system's own (a Debian system's; their packages are
# not RPM ones, hence --nodeps).
root="$work/root"
rpm --root "$root" --initdb || fail "rpm could not set up a database in the scratch root"
rpm --root "$root" --nodeps -i "$package" >"$work/rpm-install.log" 2>&1 ||
  { cat "$work/rpm-install.log" >&2; fail "rpm -i failed"; }
rpm --root "$root" -q tolmerith >/dev/null || fail "rpm does not list tolmerith as installed"
rpm --root "$root" --nodeps -V tolmerith >&2 || fail "the installed files differ from the package's"

env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tolmerith" --version >"$work/out" 2>"$work/err" </dev/null ||
  fail "the installed program ended with status $? on --version: $(cat "$work/err")"
head -n 1 "$work/out" | grep -qx "tolmerith $version" || fail "--version printed: $(cat "$work/out")"
pass "installed with rpm; $root/usr/bin/tolmerith --version: $(head -n 1 "$work/out")"

[ -f "$root/usr/share/man/man1/tolmerith.1.gz" ] || fail "no manual page at usr/share/man/man1/tolmerith.1.gz"
bash "$here/install_test.sh" "$build" "$root/usr" || fail "a desktop does not find the program in the installed tree"

echo "PASS"
