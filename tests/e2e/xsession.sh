# Sourced by the end-to-end tests: an X server of the test's own, the real
# program in it, and the waits and keys that drive it like a person would.
#
# The sourcing script sets `program` (the executable's full path) and may set
# `failure_picture` (where fail leaves a picture of the screen). It calls
# end_session from its own exit trap.

. "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

for tool in Xvfb xdotool xdpyinfo timeout dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

# How long a wait may last before it is taken for a hang. Every wait ends as
# soon as what it waits for happens; this only guards the suite against a
# program that never gets there, so it is generous for a busy machine.
patience=60

screen_width=1024
screen_height=768

work=$(mktemp -d)
xvfb_pid=
xvfb_start=
# The program's own process (its windows carry this id), and the process this
# shell started for it, which is the one to wait for; they differ when the
# program runs inside a session bus launcher. Each with its start time.
app_pid=
app_start=
launcher_pid=
launcher_start=
# Variables (NAME=value) the program alone is started with.
program_environment=()

# The program, as noted when it started.
program_running() {
  running "$app_pid" "$app_start"
}
signal_program() {
  signal_running "$1" "$app_pid" "$app_start"
}

end_session() {
  if program_running; then
    # A program a test has stopped takes the signal only once it goes on.
    signal_program TERM
    signal_program CONT
    reap_program 2>/dev/null
  fi
  if signal_running TERM "$xvfb_pid" "$xvfb_start"; then
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf -- "$work"
}

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/app.log" ]; then
    echo "--- program output ---" >&2
    cat "$work/app.log" >&2
  fi
  if [ -n "${failure_picture:-}" ] && [ -n "$xvfb_pid" ] && [ -n "${DISPLAY:-}" ]; then
    import -silent -window root "$failure_picture" 2>/dev/null &&
      echo "(screen at the failure: $failure_picture)" >&2
  fi
  exit 1
}

pass() {
  echo "ok: $*"
}

# --- The X server ----------------------------------------------------------

start_xvfb() {
  local number
  for number in $(seq 90 130); do
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
    # Xvfb writes the number to fd 3 only once it holds that display and
    # listens; an answer from the display alone could come from another run's
    # server that won the number a moment earlier. -noreset: by default the
    # server resets when its last client leaves, and a program connecting
    # during that reset is turned away.
    : >"$work/display"
    Xvfb ":$number" -displayfd 3 -nolisten tcp -noreset -screen 0 "${screen_width}x${screen_height}x24" \
      3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
    xvfb_pid=$!
    xvfb_start=$(start_time_of "$xvfb_pid")
    local deadline=$((SECONDS + patience))
    # Until it answers, or ends because the number was taken.
    while running "$xvfb_pid" "$xvfb_start"; do
      if [ "$(tr -d '[:space:]' <"$work/display")" = "$number" ] &&
        DISPLAY=":$number" timeout "$patience" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$number"
        return 0
      fi
      if [ $SECONDS -ge $deadline ]; then
        signal_running TERM "$xvfb_pid" "$xvfb_start"
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
        echo "Xvfb did not answer on :$number within $patience s" >&2
        cat "$work/xvfb.log" >&2 2>/dev/null
        return 1
      fi
      sleep 0.1
    done
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  cat "$work/xvfb.log" >&2 2>/dev/null
  return 1
}

start_session() {
  start_xvfb || fail "could not start Xvfb on any display from :90 to :130"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # A home of the test's own: the user's is left alone, and a test can see
  # what the program writes there.
  export HOME="$work/home"
  mkdir "$HOME"
  unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
  pass "Xvfb answers on $DISPLAY"
}

# --- The program -------------------------------------------------------------

# Starts $program with the arguments given.
start_program() {
  # Started from a folder of its own, so the chooser does not open where the
  # files are: the test has to walk there like a user.
  mkdir -p "$work/cwd"
  # A desktop session gives its programs a session bus. Without one, the D-Bus
  # library launches a bus of its own through dbus-launch (where dbus-x11 is
  # installed) and records it under the home folder, which is not the
  # program's doing; so each start gets a bus of the test's own, ended with it.
  rm -f -- "$work/app.pid"
  (cd "$work/cwd" && exec dbus-run-session -- sh -c 'echo $$ >"$0" && exec "$@"' "$work/app.pid" \
    env "${program_environment[@]}" "$program" "$@") \
    </dev/null >>"$work/app.log" 2>&1 &
  launcher_pid=$!
  launcher_start=$(start_time_of "$launcher_pid")
  app_pid=
  local deadline=$((SECONDS + patience))
  until [ -s "$work/app.pid" ] && app_pid=$(cat "$work/app.pid") && [ -n "$app_pid" ]; do
    if ! running "$launcher_pid" "$launcher_start"; then
      reap_program
      fail "the program did not start in a session bus of its own (status $exit_status)"
    fi
    [ $SECONDS -lt $deadline ] || fail "the program did not start within $patience s in its session bus"
    sleep 0.05
  done
  app_start=$(start_time_of "$app_pid")
}

# Waits for the process started for the program to end and sets exit_status
# to the program's (the launcher ends with its program's status).
reap_program() {
  wait "${launcher_pid:-$app_pid}"
  exit_status=$?
  app_pid=
  app_start=
  launcher_pid=
  launcher_start=
}

# Sets window to the id of the program's visible window whose title matches
# $1, waiting up to $2 seconds for it; fails at once if the program ended.
wait_window() {
  local deadline=$((SECONDS + $2))
  window=
  while :; do
    window=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -n 1)
    [ -z "$window" ] || return 0
    if ! program_running; then
      reap_program
      fail "the program ended (status $exit_status) while a window titled /$1/ was awaited"
    fi
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Waits up to $2 seconds until no visible window of the program matches $1.
wait_window_gone() {
  local deadline=$((SECONDS + $2))
  while xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Waits up to $1 seconds for the program to end; sets exit_status.
wait_exit() {
  local deadline=$((SECONDS + $1))
  while program_running; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
  reap_program
}

focus() {
  timeout "$patience" xdotool windowfocus --sync "$1" || fail "could not give window $1 the keyboard focus"
}

keys() {
  xdotool key --delay 50 "$@" || fail "xdotool could not send $*"
}

# --- Pictures of the window ----------------------------------------------------

# Mean of one colour channel over a region of a picture, from 0 to 1.
channel_mean() { # picture channel WxH+X+Y
  identify -format "%[fx:mean.$2]" "$1[$3]"
}
channel_min() {
  identify -format "%[fx:minima.$2]" "$1[$3]"
}

# True when $1 is a number below $2; a failed measure is never "below".
below() {
  awk -v v="$1" -v limit="$2" 'BEGIN { exit !(v ~ /^[0-9.]+$/ && v + 0 < limit + 0) }'
}

# Dark pixels (text) in the region WxH+X+Y of a picture.
text_in_cell() { # picture region
  below "$(channel_min "$1" r "$2")" 0.4
}

# Where the list on the add-files page draws its rows, in the window at
# scale 1: the top of the first row's text, and each row's height.
first_row_y=91
row_height=15

# Puts the files given on the X clipboard as a file manager's copy does: a
# URL list. xclip serves it from the background until the X server ends.
copy_files() {
  python3 -c 'import sys, urllib.parse
sys.stdout.write("".join("file://" + urllib.parse.quote(path) + "\r\n" for path in sys.argv[1:]))' "$@" \
    >"$work/copied" || fail "cannot write the URL list of $*"
  xclip -selection clipboard -t text/uri-list -i "$work/copied" >/dev/null 2>"$work/xclip.log" ||
    fail "xclip could not take the clipboard: $(cat "$work/xclip.log")"
  # xclip takes the clipboard from a background process of its own, a moment
  # after it returns; until then an earlier copy may still be served.
  local deadline=$((SECONDS + patience))
  until xclip -selection clipboard -o -t text/uri-list 2>/dev/null | cmp -s - "$work/copied"; do
    [ $SECONDS -lt $deadline ] || fail "the clipboard does not hold the URL list $patience s after xclip took it"
    sleep 0.1
  done
}

# With the main window focused on the add-files page: opens the chooser
# (Alt+A), waits for it and walks to the folder $1 by typing its name. The
# chooser's id is left in chooser, its keyboard in the file name box.
open_chooser_at() {
  keys alt+a
  wait_window '^Open$' $patience
  chooser=$window
  [ -n "$chooser" ] || fail "Alt+A on the add-files page opened no file chooser titled \"Open\""
  focus "$chooser"
  xdotool type --delay 15 -- "$1" || fail "xdotool could not type into the chooser"
  keys Return
  sleep 0.5
}
