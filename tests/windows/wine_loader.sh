# shellcheck shell=bash
# Sourced by the scripts that start the Windows programs under wine: which of
# Debian's wine loaders runs a given .exe. Both run in a 64-bit prefix; a
# 32-bit program needs the loader of wine32:i386, a 64-bit one that of wine64.

# pe_machine PROGRAM.exe: prints the machine field of the program's PE header
# in hex (14c for 32-bit x86, 8664 for x86-64); fails if it has none.
pe_machine() {
  local header_at signature
  header_at=$(od -An -t u4 -j 60 -N 4 -- "$1" 2>/dev/null | tr -d ' ') || return 1
  [[ $header_at =~ ^[0-9]+$ ]] || return 1
  signature=$(od -An -t x1 -j "$header_at" -N 4 -- "$1" 2>/dev/null | tr -d ' ')
  [ "$signature" = 50450000 ] || return 1
  od -An -t x2 -j $((header_at + 4)) -N 2 -- "$1" | tr -d ' ' | sed 's/^0*//'
}

# wine_loader PROGRAM.exe: prints the loader's path and the Debian package
# that brings it, tab-separated.
wine_loader() {
  local machine
  machine=$(pe_machine "$1") || return 1
  case "$machine" in
    14c) printf '%s\t%s\n' /usr/lib/wine/wine wine32:i386 ;;
    8664) printf '%s\t%s\n' /usr/lib/wine/wine64 wine64 ;;
    *) return 1 ;;
  esac
}
