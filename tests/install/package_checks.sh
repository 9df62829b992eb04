# What the Debian and RPM package tests share: building one package from a
# build folder into a scratch folder, and checking its entries against what
# `cmake --install` puts in place. Sourced; the caller sets build and work.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

pass() {
  echo "ok: $*"
}

# build_package GENERATOR FILE: runs cpack's GENERATOR (DEB, RPM) as
# scripts/package does, into $work/cpack, where it must write FILE.
build_package() {
  cpack -G "$1" --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G $1 failed"; }
  [ -f "$work/cpack/$2" ] || fail "cpack wrote no $2: $(ls "$work/cpack")"
  pass "cpack wrote $2"
}

# check_entries CONTENTS: CONTENTS lists the package's entries, one a line as
# "type mode owner path" (d drwxr-xr-x root/root /usr/share/...). All are
# root's, with the usual modes, the program executable; its files are
# exactly those of `cmake --install` under /usr, listed into $work/packaged.
check_entries() {
  awk '$3 != "root/root" { print; bad = 1 } END { exit bad }' "$1" >&2 || fail "entries not owned by root"
  awk '($1 == "d" && $2 != "drwxr-xr-x") || ($1 == "-" && $2 != "-rw-r--r--" && $4 != "/usr/bin/tolmerith") {
         print; bad = 1 } END { exit bad }' "$1" >&2 || fail "entries with unusual modes"
  grep -qx -- '- -rwxr-xr-x root/root /usr/bin/tolmerith' "$1" || fail "no executable /usr/bin/tolmerith"

  cmake --install "$build" --prefix "$work/prefix/usr" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }
  (cd "$work/prefix" && find . -mindepth 1 ! -type d | sed 's/^\.//' | sort) >"$work/installed"
  awk '$1 != "d" { print $4 }' "$1" | sort >"$work/packaged"
  diff -u "$work/installed" "$work/packaged" >&2 || fail "the package's files differ from those of cmake --install"
}
