# Sourced by the end-to-end tests of the Windows builds: the real .exe under
# wine (wine32 or wine64, as the program is built) in an X server of the test's own, driven by real keystrokes, its
# windows read back through the Win32 API by readback.exe (built from
# readback.cpp beside this file).
#
# The sourcing script sets `program` (the .exe's full path) and may set
# `failure_picture` (where fail leaves a picture of the screen) and `readback`
# (a readback.exe built already; otherwise it is built into the session's own
# folder). It calls end_wine_session from its own exit trap.
#
# The X server, fail/pass, wait_window, focus and keys come from the Linux
# session; only what differs under wine is here.

windows_dir=$(dirname "${BASH_SOURCE[0]}")
# Every wine process of the test laid out as at every other start
# (wine_layout.sh): the test runs again from its start, before its session is
# made, in the same process.
. "$windows_dir/../../windows/wine_layout.sh"
fixed_layout "$0" "$@"
. "$windows_dir/../xsession.sh"

. "$windows_dir/../../windows/wine_loader.sh"
. "$windows_dir/../../windows/wine_fonts.sh"

# wine64 makes the prefix; the program and readback.exe, built for the same
# machine, run under the loader for that machine (wine32's for 32-bit).
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
IFS=$'\t' read -r program_wine program_wine_package < <(wine_loader "$program") ||
  { echo "FAIL: $program is not a Windows program for x86 or x86-64" >&2; exit 1; }
case "$program_wine_package" in
  wine32*) mingw_cxx=i686-w64-mingw32-g++-posix ;;
  *) mingw_cxx=x86_64-w64-mingw32-g++-posix ;;
esac
for tool in "$wine" "$wineserver" "$program_wine"; do
  [ -x "$tool" ] || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

# How long one wine command may take before it is taken for a hang: on a busy
# machine starting a wine process alone has taken longer than 20 s.
wine_patience=120

# --- The session -------------------------------------------------------------

# Millisecond clock for the timings the report shows.
now_ms() { date +%s%3N; }

end_wine_session() {
  local socket_dir=
  # Only this prefix's server and processes: other tests may run wine too.
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    timeout "$wine_patience" "$wineserver" -k 2>/dev/null
    timeout "$wine_patience" "$wineserver" -w 2>/dev/null
    # Debian's wine keeps the server's socket in a folder of the temporary
    # directory named in the prefix's file "wineserver", and leaves it behind.
    socket_dir=$(cat "$WINEPREFIX/wineserver" 2>/dev/null)
    [[ $socket_dir =~ ^wine-[A-Za-z0-9]{6}$ ]] && rm -rf -- "${TMPDIR:-/tmp}/$socket_dir"
  fi
  end_session
}

# Starts Xvfb and creates a prefix of the session's own. $1, if given, is the
# screen's dots per inch (e.g. 192 for twice the scale).
start_wine_session() {
  local dpi=${1:-} started
  start_session
  export WINEPREFIX="$work/prefix"
  mkdir "$WINEPREFIX"
  export WINEARCH=win64
  # The .NET and HTML runtimes would each ask, in a window of their own, to be
  # downloaded; the menu builder would write desktop entries for nothing; and
  # the debugger would hold a crashed program open in a dialog of its own,
  # where without it the program ends with the exception code as its status.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
  export WINEDEBUG=${WINEDEBUG:--all}
  unset WINELOADER WINESERVER WINEDLLPATH

  started=$(now_ms)
  start_wineserver
  timeout "$wine_patience" "$wine" wineboot -i </dev/null >>"$work/wine.log" 2>&1 || fail "wineboot could not create a prefix"
  provide_window_fonts timeout "$wine_patience" "$wine" </dev/null >>"$work/wine.log" 2>&1 || fail "could not give the prefix the window's fonts"
  if [ -n "$dpi" ]; then
    # Wine takes the user's value first and the machine's otherwise; both are
    # set so neither can disagree.
    wine_reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
    wine_reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f
    # The desktop process started at boot keeps the DPI it read then, and
    # through it other processes see the program's windows at the old one
    # (GetDpiForWindow from outside said 96 at 192). Stopping the prefix
    # (the server writes the registry out as it goes) makes every process
    # start with the new DPI; waiting for it to stop by itself takes seconds
    # longer.
    timeout "$wine_patience" "$wineserver" -k
    start_wineserver
  fi
  [ -n "${readback:-}" ] || build_readback
  # The first program to want the desktop starts wine's desktop process and
  # waits seconds for it; that is the prefix's start-up, not the program's.
  rb list >/dev/null || fail "readback.exe does not run under wine: $(cat "$work/readback.log")"
  prefix_ms=$(($(now_ms) - started))
  pass "wine prefix ready in ${prefix_ms} ms${dpi:+ at $dpi dpi}${layout_note:+ ($layout_note)}"
}

# A server kept alive makes each readback a tenth of a second instead of
# seconds: by default it ends three seconds after the last process does, and
# the next one starts it and the prefix's services all over again.
start_wineserver() {
  "$wineserver" -p || fail "could not start the wine server"
}

wine_reg() {
  timeout "$wine_patience" "$wine" reg "$@" </dev/null >>"$work/wine.log" 2>&1 || fail "wine reg $* failed"
}

build_readback() {
  command -v "$mingw_cxx" >/dev/null || fail "$mingw_cxx is not installed"
  readback="$work/readback.exe"
  "$mingw_cxx" -std=c++20 -O2 -municode -static -o "$readback" "$windows_dir/readback.cpp" -lgdi32 \
    >>"$work/wine.log" 2>&1 || fail "could not build readback.exe"
}

# --- The program -------------------------------------------------------------

# Starts $program with the arguments given, from a folder of its own (the
# chooser opens there, so the test has to walk to its files like a user).
# The wine loader becomes the program's process, so app_pid is the pid its X
# windows carry and wait_window's --pid finds them. started_ms (now_ms at the
# start) lets a test report how long the window took.
start_wine_program() {
  mkdir -p "$work/cwd"
  started_ms=$(now_ms)
  (cd "$work/cwd" && exec "$program_wine" "$program" "$@") </dev/null >>"$work/app.log" 2>&1 &
  app_pid=$!
  app_start=$(start_time_of "$app_pid")
}

# --- Reading windows back ----------------------------------------------------

rb() {
  timeout "$wine_patience" "$program_wine" "$readback" "$@" </dev/null 2>>"$work/readback.log"
}

# Waits up to $2 seconds for a visible top-level window titled exactly $1 and
# leaves its description in `state`. Fails at once if the program ended.
wait_title() {
  local deadline=$((SECONDS + $2)) status
  while :; do
    state=$(rb wait "$1" 500) && return 0
    if [ -n "$app_pid" ] && ! program_running; then
      wait "$app_pid"
      status=$?
      app_pid=
      app_start=
      fail "the program ended (status $status) while a window titled \"$1\" was awaited"
    fi
    [ $SECONDS -lt $deadline ] || return 1
  done
}

# Waits up to $2 seconds until no visible top-level window is titled $1
# (asking readback again every half second, each ask within its own limit).
wait_title_gone() {
  local deadline=$((SECONDS + $2))
  until rb gone "$1" 500; do
    [ $SECONDS -lt $deadline ] || return 1
  done
}

# Re-reads the window titled $1 into `state`.
read_window() {
  state=$(rb window "$1")
}

# Re-reads the window titled $1 until the command after $2 holds for that
# reading; false once $2 seconds have passed without it, a guard against a
# hang rather than a pace the program must keep.
read_window_until() { # title seconds command...
  local title=$1 deadline=$((SECONDS + $2))
  shift 2
  until read_window "$title" && "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# Whether the window read last shows a control of class $1 saying $2.
shows_control() {
  field control | awk -F'\t' -v class="$1" -v text="$2" '$2 == class && $NF == text { found = 1 } END { exit !found }'
}

# The fields after the record name of the lines of `state` that start with
# $1 and, if $2 is given, whose first field is $2 (a control id).
# E.g. `field client` -> "477<TAB>358<TAB>3<TAB>22".
field() {
  awk -F'\t' -v key="$1" -v id="${2-}" '
    $1 == key && (id == "" || $2 == id) { sub(/^[^\t]*\t/, ""); print }' <<<"$state"
}

# The text of control $1 (last field of its control line).
control_text() {
  field control "$1" | head -n 1 | awk -F'\t' '{ print $NF }'
}

# Readback writes a line break inside a text as \n; this undoes it.
unescape() {
  printf '%b' "$1"
}

# Every visible dialog (message boxes, the chooser, wine's own error boxes)
# as "title<TAB>message" lines: a stray box is the usual cause of keys that
# seem to go nowhere.
dialogs_summary() {
  rb dialogs | awk -F'\t' '$1 == "title" { t = $2 } $1 == "message" { m = $2 } $1 == "end" { print t "\t" m; t = m = "" }'
}

# --- Keys and pictures -------------------------------------------------------

# Sets xid to the X window of the program whose title matches the pattern $1.
# The Win32 window can be visible a moment before its X window is mapped.
x_window_of() {
  wait_window "$1" "${2:-$patience}" || fail "no X window of the program titled /$1/"
  xid=$window
}

# Without a window manager nothing gives the keyboard to a new window, and a
# key sent while the X focus is on the root goes nowhere. Focus on the main
# window is enough for the whole program: wine hands each key to the window
# that has the Win32 focus, so message boxes and the chooser get them too.
focus_program() {
  x_window_of "$1" "${2:-$patience}"
  focus "$xid"
}

type_text() {
  xdotool type --delay 15 -- "$1" || fail "xdotool could not type $1"
}

# A picture of the client area: wine maps only that to the X window when it
# leaves the frame to a window manager, and there is none.
shot_of() { # X window, file
  import -silent -window "$1" "$2" || fail "could not take the picture $2"
}

# --- The file chooser --------------------------------------------------------

# Whether the chooser read last looks in the folder named $1.
looks_in() {
  [ "$(control_text 1137)" = "$1" ]
}

# With the chooser titled "Open" up and its File name box focused (as it
# opens), walks it to the Windows folder $1 (e.g. Z:\tmp\files) and chooses
# the names that follow, all in that folder. Names are typed quoted, so one
# name and several are chosen the same way. Wine's chooser takes a folder typed
# with Return as "go there"; quoted full paths are refused ("File not found"),
# and a Unix path gives "Invalid character(s) in path".
choose_files() {
  local folder=$1 names='' name
  shift
  wait_title Open "$patience" || fail "no file chooser titled \"Open\" appeared"
  [ "$(field window | cut -f3)" = '#32770' ] || fail "the window titled Open is not a system dialog"
  type_text "$folder"
  keys Return
  # The "Look in" box (1137) names the folder once the chooser is there; a
  # folder that does not exist leaves it where it was, behind an error box.
  read_window_until Open "$patience" looks_in "${folder##*\\}" ||
    fail "the chooser did not go to $folder: $(dialogs_summary)"
  for name; do names+="\"$name\" "; done
  type_text "${names% }"
  keys Return
  wait_title_gone Open "$patience" || fail "the chooser is still open after choosing $*: $(dialogs_summary)"
}

# The Windows path of an absolute Unix path: a new prefix maps drive Z: to /.
windows_path() {
  printf 'Z:%s\n' "${1//\//\\}"
}
