#!/usr/bin/env bash
# Runs one Windows program under wine, in a wine prefix of its own that is
# thrown away afterwards, and exits with the program's status. This is the
# emulator that ctest and test discovery go through for the Windows build, so
# it has to be quiet, fast, safe to run many times at once, and must never wait
# for a person: CI runs it as root with no display and no standard input.
#
# Usage: wine_run.sh [--cache-dir DIR] PROGRAM.exe [ARGUMENTS...]
#        wine_run.sh [--cache-dir DIR] --prepare
#
# --prepare only makes the template prefix (the slow part, 10 to 30 seconds,
# once per build folder), so that it is not made inside a test's or test
# discovery's time limit.
#
# DIR holds the template prefix and the prefixes of the runs in progress; the
# toolchain file points it into the build folder. WINE_RUN_WINEDEBUG replaces
# WINEDEBUG=fixme-all when more of wine's own logging is wanted;
# WINE_RUN_BACKTRACE=1 see below. WINE_RUN_LOADER is for wine_run_test.sh
# alone: a stand-in for wine's loader that fails as wine does at its start.
#
# Wine's own complaints (its err: lines, the loader's and the server's
# messages) are kept apart from the program's output and shown only when the
# run fails, so that a run that ends before or outside the program still says
# why, and a passing one stays quiet.
#
# Wine is started without address randomisation where the host allows it
# (wine_layout.sh). Where wine still fails to start (it says so, and nothing
# of the program was printed), the program is started again in a fresh prefix,
# up to three starts in all, and the runner says so in one line. Once the
# program has printed anything, its failure is its own and is never retried.
set -uo pipefail

# wine would hand a closed descriptor on to the program, or open its own
# server socket on it.
{ : <&0; } 2>/dev/null || exec </dev/null
{ : >&1; } 2>/dev/null || exec >/dev/null
{ : >&2; } 2>/dev/null || exec 2>/dev/null

. "$(dirname "${BASH_SOURCE[0]}")/wine_layout.sh"
fixed_layout "${BASH_SOURCE[0]}" "$@"

cache_dir=
if [ "${1:-}" = --cache-dir ]; then
  cache_dir=$2
  shift 2
fi
if [ $# -lt 1 ]; then
  echo "usage: $0 [--cache-dir DIR] {PROGRAM.exe [ARGUMENTS...] | --prepare}" >&2
  exit 2
fi
program=$1
shift

# Whoever stops the runner from outside is not the program: the test's output
# says so rather than ending in silence, whenever the signal comes.
trap 'echo "wine_run: stopped by SIGINT from outside before $program ended" >&2; exit 130' INT
trap 'echo "wine_run: stopped by SIGTERM from outside before $program ended" >&2; exit 143' TERM
cache_dir=${cache_dir:-${WINE_RUN_CACHE:-${TMPDIR:-/tmp}/wine_run-$(id -u)}}

. "$(dirname "${BASH_SOURCE[0]}")/wine_loader.sh"
. "$(dirname "${BASH_SOURCE[0]}")/wine_fonts.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

# wine64 makes the prefix (a 64-bit one, where 32-bit programs run too) and
# runs 64-bit programs; a 32-bit program needs wine32's loader.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
loader=$wine
loader_package=wine64
if [ "$program" != --prepare ]; then
  IFS=$'\t' read -r loader loader_package < <(wine_loader "$program") || {
    echo "wine_run: $program is not a Windows program for x86 or x86-64" >&2
    exit 126
  }
  loader=${WINE_RUN_LOADER:-$loader}
fi
for tool in "$wine:wine64" "$wineserver:wine64" "$loader:$loader_package"; do
  if [ ! -x "${tool%%:*}" ]; then
    echo "wine_run: ${tool%%:*} is missing (the ${tool#*:} package)" >&2
    exit 127
  fi
done

export WINEDEBUG=${WINE_RUN_WINEDEBUG:-fixme-all}
# No Mono or Gecko installer, and nothing written to the user's menus or file
# associations.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
# With winedbg attached to a crashing program, about one crash in ten ends with
# status 0, which would pass a crashed test. Without a debugger the crash ends
# the program with the exception code (0xC0000005 is status 5); wine still
# prints the kind and address of the fault. WINE_RUN_BACKTRACE=1 brings winedbg
# and its backtrace back, for a person reading them.
if [ "${WINE_RUN_BACKTRACE:-0}" != 1 ]; then
  WINEDLLOVERRIDES+=';winedbg.exe=d'
fi
export WINEARCH=win64
# wine names the files of the Windows program in the character set of the Unix
# locale: under C or POSIX (CI may set no locale at all) a name with é or 中 in
# it cannot be created or opened. Only LC_CTYPE changes, so wine still takes
# the program's language and code page from the rest.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  if [ -n "${LC_ALL:-}" ]; then
    export LANG=$LC_ALL
    unset LC_ALL
  fi
  export LC_CTYPE=C.UTF-8
fi
unset WINELOADER WINESERVER WINEDLLPATH

# Debian's wine keeps each prefix's server socket in a folder $TMPDIR/wine-XXXXXX
# named in the prefix's file "wineserver"; it is not removed when the server
# stops, so it goes with the prefix.
server_tmpdir() {
  local name
  name=$(cat "$1/wineserver" 2>/dev/null) || return 1
  [[ $name =~ ^wine-[A-Za-z0-9]{6}$ ]] || return 1
  echo "${TMPDIR:-/tmp}/$name"
}

# Ends what is left of a run (the program's children, wine's services) and
# removes its prefix.
discard_run() {
  local run=$1 socket_dir
  if [ -d "$run/prefix" ]; then
    socket_dir=$(server_tmpdir "$run/prefix") || socket_dir=
    if [ -n "$socket_dir" ] && [ -d "$socket_dir" ]; then
      WINEPREFIX=$run/prefix "$wineserver" -k >/dev/null 2>&1
      WINEPREFIX=$run/prefix "$wineserver" -w >/dev/null 2>&1
      rm -rf "$socket_dir"
    fi
  fi
  rm -rf "$run"
}

mkdir -p "$cache_dir/runs" || exit 1
cache_dir=$(cd "$cache_dir" && pwd -P)

# Runs that were killed (ctest's timeout kills with SIGKILL) left their
# prefixes behind; the folder names carry the pid and start time of the
# runner, since by now the pid alone may be another process's.
for stale in "$cache_dir"/runs/*; do
  [ -d "$stale" ] || continue
  owner=${stale##*/}
  owner=${owner%%.*}
  [[ $owner =~ ^([0-9]+)-([0-9]+)$ ]] || continue
  running "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" || discard_run "$stale"
done

# Files of the prefix that no run writes to are shared between the runs as
# hard links: the prefix is 700 MB, nearly all of it wine's DLLs. What wine may
# rewrite in place (the registry, win.ini, the user's folders) is copied.
is_shared='-iname *.dll -o -iname *.exe -o -iname *.drv -o -iname *.sys -o -iname *.nls
  -o -iname *.ocx -o -iname *.cpl -o -iname *.acm -o -iname *.tlb -o -iname *.ax
  -o -iname *.ds -o -iname *.com -o -iname *.msstyles'

wine_version=$("$wine" --version 2>/dev/null | tr -c 'A-Za-z0-9.\n' _)
# A prefix made while wine32 was missing starts no 32-bit program, so its
# arrival calls for a new template.
[ -x /usr/lib/wine/wine ] && wine_version+=-wow64
# "fonts": made with the window's fonts in place (wine_fonts.sh), named by
# their lists and the tool that makes some, so that a change makes a new
# template.
fonts_sum=$(printf '%s\n' "${hebrew_fonts[@]}" "${window_fonts[@]}" | cat - "$hebrew_letters" | cksum | cut -d ' ' -f 1)
template=$cache_dir/template-${wine_version:-unknown}-fonts-$fonts_sum-uid$(id -u)

# Starts wine may take in all when it fails before the program's code runs.
starts=3
# What wine says when it could not start, before anything of the program ran:
# the first thread's fixed addresses were taken (wine_layout.sh), its own
# libraries did not load, or its server did not start. ([.] rather than \.:
# awk takes the pattern as a string first.)
wine_start_failure='failed to map the shared user data|could not load (ntdll[.]so|kernel32[.]dll)|failed to load start[.]exe|the wine server (never started|failed to run)'

# The first line of $1 in which wine says it could not start; false if none.
start_failure_in() {
  grep -m 1 -E "$wine_start_failure" "$1" 2>/dev/null
}

make_template() {
  local building=$template.building start said
  local prefix=$building/prefix log=$building/wineboot.log
  echo "wine_run: creating the template prefix in $template" >&2
  for ((start = 1; ; start++)); do
    # A folder left by a run that was killed while it made the template.
    discard_run "$building"
    mkdir -p "$building" || return 1
    boot_prefix "$prefix" </dev/null >"$log" 2>&1 && break
    if ! said=$(start_failure_in "$log") || [ "$start" -eq "$starts" ]; then
      echo "wine_run: wineboot failed${layout_note:+ ($layout_note)}:" >&2
      cat "$log" >&2
      return 1
    fi
    echo "wine_run: wine failed to start while making the template prefix ($said); making it again ($((start + 1)) of $starts)${layout_note:+; $layout_note}" >&2
  done
  local socket_dir
  socket_dir=$(server_tmpdir "$prefix") && rm -rf "$socket_dir"
  # Every run gets a server folder of its own.
  rm -f "$prefix/wineserver"

  # shellcheck disable=SC2086 # is_shared is a list of find's words
  cp -a "$prefix" "$building/private" &&
    (set -f; find "$building/private" -type f \( $is_shared \) -delete) &&
    (set -f; find "$prefix" ! -type d ! \( -type f \( $is_shared \) \) -delete) &&
    mv "$prefix" "$building/shared" &&
    touch "$building/ready" &&
    mv "$building" "$template"
}

# Makes a new prefix in $1 with what every run needs.
boot_prefix() (
  export WINEPREFIX=$1
  # Without DISPLAY wineboot cannot show its "updating configuration" window.
  unset DISPLAY WAYLAND_DISPLAY
  "$wine" wineboot --init &&
    # With WINE_RUN_BACKTRACE=1, a crash prints winedbg's backtrace and
    # ends the program instead of opening a dialog that waits for a click.
    "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f &&
    provide_window_fonts "$wine" &&
    "$wineserver" -w
)

# Holds a shared lock on the template (fd 9), making the template first where
# it is missing. It is copied under a shared lock and made under an exclusive
# one, so a run that finds it damaged and makes it again never deletes it
# under another run's copy.
hold_template() {
  exec 9>"$cache_dir/template.lock"
  flock -s 9
  [ -e "$template/ready" ] && return 0
  flock 9
  if [ ! -e "$template/ready" ]; then
    # Templates of another wine version, half-made or damaged ones.
    rm -rf "$cache_dir"/template-*
    make_template || return 1
  fi
  flock -s 9
}

if [ "$program" = --prepare ]; then
  hold_template
  exit
fi

# Lines of wine's own on the standard error go to $1, the program's pass
# through as they come and are noted in $2. Wine's first lines come before
# its thread has an id to put in front of them.
keep_wine_messages() {
  awk -v kept="$1" -v printed="$2" -v failure="$wine_start_failure" '
    /^([0-9a-f]+:)*(err|warn|trace):|^(wine|wine client error|wineserver|wine-preloader|wine64-preloader)[^ ]*: / || $0 ~ failure {
      print > kept; fflush(kept); next
    }
    { print; fflush(); print >> printed }'
}

# Starts the program once, in a fresh copy of the template, and sets status.
# Standard output goes straight through, noted in $run/printed as it passes;
# standard error through keep_wine_messages.
start_program() {
  run=$(mktemp -d "$cache_dir/runs/$$-$(start_time_of $$).XXXXXX") || exit 1
  hold_template || exit 1
  if ! cp -a "$template/private" "$run/prefix" || ! cp -al "$template/shared/." "$run/prefix/"; then
    echo "wine_run: could not copy the template prefix" >&2
    exit 1
  fi
  exec 9>&-
  touch "$run/started"
  # In the background so that a TERM reaches the trap at once; the explicit
  # <&0 keeps bash from giving a background job /dev/null for input.
  if [ -n "${WINE_RUN_WINEDEBUG:-}" ]; then
    WINEPREFIX=$run/prefix "$loader" "$program" "$@" <&0 &
  else
    {
      {
        WINEPREFIX=$run/prefix "$loader" "$program" "$@" 2>&1 1>&3 3>&- |
          keep_wine_messages "$run/wine.log" "$run/printed" >&2
      } 3>&1 | tee -a "$run/printed"
    } <&0 &
  fi
  wait $!
  status=$?
}

# Says what ended a failed run, with what wine said of it.
explain_failure() {
  local wine_said=$run/wine.log
  if [ "$status" -eq 126 ] || [ "$status" -eq 127 ]; then
    echo "wine_run: $loader could not be started (status $status)" >&2
  elif [ "$status" -gt 128 ]; then
    echo "wine_run: wine was ended by SIG$(kill -l "$status" 2>/dev/null || echo "nal $((status - 128))") before $program could end by itself" >&2
  else
    echo "wine_run: $program ended with status $status" >&2
  fi
  if [ -s "$wine_said" ]; then
    echo "wine_run: wine's own messages during the run:" >&2
    cat "$wine_said" >&2
  else
    echo "wine_run: wine printed nothing of its own" >&2
  fi
  [ -z "$layout_note" ] || echo "wine_run: $layout_note" >&2
}

run=
trap '[ -z "$run" ] || discard_run "$run"' EXIT
for ((start = 1; ; start++)); do
  start_program "$@"
  # Wine's own failure to start: it said so, ended by itself, and nothing of
  # the program came through. Any output means the program ran, and what
  # follows is the program's.
  if [ "$status" -eq 0 ] || [ "$status" -ge 126 ] || [ -s "$run/printed" ] ||
    ! said=$(start_failure_in "$run/wine.log"); then
    break
  fi
  if [ "$start" -eq "$starts" ]; then
    echo "wine_run: wine failed to start $program $starts times; it is not started again" >&2
    break
  fi
  echo "wine_run: wine failed to start $program ($said); starting it again ($((start + 1)) of $starts)${layout_note:+; $layout_note}" >&2
  discard_run "$run"
done
[ "$status" -eq 0 ] || explain_failure

# A program that wrote into one of the shared files changed it for every later
# run too; a new template is made for them.
damaged=$(find "$run/prefix" -type f -links +1 -newer "$run/started" -print -quit 2>/dev/null)
if [ -n "$damaged" ]; then
  echo "wine_run: the run wrote to ${damaged#"$run/prefix/"}, shared with the template; the template will be made again" >&2
  rm -f "$template/ready"
fi

exit "$status"
