#!/usr/bin/env bash
# A long erase run of the real program, its files pasted into the list as a
# file manager copies them, cut short three times: by SIGKILL in the middle (every listed file must be untouched,
# cut to zero or gone, and nothing else touched), and by Exit and by the close
# box in the middle (every turn still completes, then the program ends with
# status 0).
#
#   bash interrupted_run_test.sh <tolmerith executable> <stop_after_unlink library>
#
# The library (stop_after_unlink.cpp) is preloaded into the program so that
# it stops itself at the chosen point of its run: the test never races it.
#
# Needs Xvfb, xdotool, xdpyinfo (x11-utils), dbus-run-session (dbus-daemon),
# xclip, ImageMagick and Debian's python3 with python3-xlib.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <tolmerith executable> <stop_after_unlink library>" >&2
  exit 2
fi
program=$(realpath -e -- "$1") || { echo "FAIL: no executable at $1" >&2; exit 1; }
stopper=$(realpath -e -- "$2") || { echo "FAIL: no library at $2" >&2; exit 1; }
for tool in import identify xclip; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
. "$(dirname "$0")/xsession.sh"

trap end_session EXIT
trap 'exit 130' INT TERM

start_session

# Enough files that a run has a middle to be caught in, even on a fast machine.
file_count=5000

# A folder of files to choose, all of them; beside it a file that is not
# chosen, and outside it a sentinel and a link into the chosen folder.
make_tree() {
  tree="$work/$1"
  listed="$tree/listed"
  mkdir -p "$listed" "$tree/outside" || fail "cannot create $tree"
  local i
  for ((i = 1; i <= file_count; i++)); do
    printf -v name 'f%05d' "$i"
    printf 'content of %s\n%*s\n' "$name" "$((i % 97))" '' >"$listed/$name" || fail "cannot fill $listed/$name"
  done
  chmod 0600 "$listed/f00002"
  printf 'not chosen\n' >"$tree/beside.txt"
  printf 'sentinel\n' >"$tree/outside/sentinel"
  ln -s ../listed/f00003 "$tree/outside/link"
  first="$listed/f00001"
  last=$(printf '%s/f%05d' "$listed" "$file_count")
}

# One line per name under the tree: type, mode, inode, size, link target and
# a digest of the content; the chosen files' lines go to $1.listed.
record() {
  (cd "$tree" && find . -mindepth 1 -printf '%p %y %m %i %s %l\n' | sort) >"$work/$1.names"
  (cd "$tree" && find . -type f -print0 | sort -z | xargs -0 -r sha1sum) >"$work/$1.digests"
  # The chosen folder's own size may shrink as names leave it.
  grep -v '^\./listed[/ ]' "$work/$1.names" >"$work/$1.other.names"
  grep -v ' \./listed/' "$work/$1.digests" >"$work/$1.other.digests"
}

# Every chosen name still there after $2 must be the very file it was at $1
# (type, mode, inode) with all its bytes or with none; how many have none
# goes to $work/cut.
check_listed() {
  (cd "$work" && awk -v cut_file="$work/cut" '
    FILENAME == ARGV[1] { kind[$1] = $2 " " $3 " " $4; size[$1] = $5; next }
    FILENAME == ARGV[2] { digest[$2] = $1; next }
    FILENAME == ARGV[3] { now[$2] = $1; next }
    $1 ~ /^\.\/listed\// {
      if (kind[$1] != $2 " " $3 " " $4) { print "not the same file: " $0 > "/dev/stderr"; bad = 1 }
      else if ($5 == 0) cut++
      else if ($5 != size[$1] || now[$1] != digest[$1]) { print "content changed: " $1 > "/dev/stderr"; bad = 1 }
    }
    END { print cut + 0 > cut_file; exit bad }
  ' "$1.names" "$1.digests" "$2.digests" "$2.names")
}

# The first row's name cell on the add-files page: blank while the list is
# empty, text once the list holds files. The welcome page's picture is not
# blank there, so a blank cell also says the add-files page is up.
first_name_cell="100x9+10+$first_row_y"
first_name_cell_min() {
  import -silent -window "$main" "$work/list.png" 2>/dev/null &&
    channel_min "$work/list.png" r "$first_name_cell"
}
list_empty_on_screen() { ! below "$(first_name_cell_min)" 0.9; }
list_filled_on_screen() { below "$(first_name_cell_min)" 0.4; }

# Waits until the command that follows holds; $1 says what is awaited.
wait_until() {
  local what=$1 deadline=$((SECONDS + patience))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$what did not happen within $patience s"
    sleep 0.2
  done
}

# Main window focused on the welcome page: on to the add-files page, every
# file of the listed folder pasted as a file manager copies them, and the run
# started with Next once the list shows them (fetching a long list from the
# clipboard lets the window handle other keys meanwhile).
paste_all_and_run() {
  copy_files "$listed"/*
  keys alt+n
  wait_until "the add-files page with its empty list" list_empty_on_screen
  keys ctrl+v
  wait_until "the list showing the pasted files" list_filled_on_screen
  [ -e "$first" ] || fail "a file disappeared before the run began"
  keys alt+n
}

# The program's state letter in /proc (T once it has stopped).
process_state() {
  local stat
  program_running || return 1
  stat=$(cat "/proc/$app_pid/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  echo "${stat%% *}"
}

# Starts the program so that it stops itself (SIGSTOP) as soon as its run has
# deleted $1. A sanitized program's runtime would refuse to come after the
# preloaded library.
start_stopping_after() {
  program_environment=(LD_PRELOAD="$stopper" TOLMERITH_STOP_AFTER_UNLINK="$1"
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
  start_window
}

# Waits for the program to stop itself after deleting $1, with the last listed
# file still there: whatever the test then does happens at that point of the
# run, however fast or slow the machine; the program goes on only when the
# test lets it (SIGCONT).
wait_stopped_after() {
  local deadline=$((SECONDS + patience))
  until [ "$(process_state)" = T ]; do
    program_running || fail "the program ended before its run deleted ${1##*/}"
    [ $SECONDS -lt $deadline ] || fail "the run did not delete ${1##*/} within $patience s of Next"
    sleep 0.05
  done
  [ ! -e "$1" ] || fail "the program stopped before its run deleted ${1##*/}"
  [ -e "$last" ] || fail "the run was seen only after its end, not in its middle"
}

start_window() {
  start_program
  wait_window '^Brisvane  v1\.02$' $patience
  main=$window
  [ -n "$main" ] || fail "no window of the program appeared within $patience s"
  focus "$main"
}

# --- Killed in the middle of a run --------------------------------------------

make_tree killed
record before
start_stopping_after "$listed/f00100"
paste_all_and_run
wait_stopped_after "$listed/f00100"
signal_program KILL || fail "the program ended before it could be killed"
reap_program
record after

remaining=$(find "$listed" -mindepth 1 | wc -l)
[ "$remaining" -gt 0 ] || fail "the run had ended before the kill: nothing tells what a kill leaves"
[ -e "$last" ] || fail "the last file is gone although the run was killed"
diff -u "$work/before.other.names" "$work/after.other.names" >&2 || fail "something outside the chosen files changed"
diff -u "$work/before.other.digests" "$work/after.other.digests" >&2 || fail "content outside the chosen files changed"
check_listed before after || fail "a chosen file is neither untouched, cut to zero nor gone"
cut=$(cat "$work/cut")
pass "killed after $((file_count - remaining)) of $file_count files: $remaining left ($cut cut to zero), the rest untouched, nothing else changed"

# --- Exit, and the close box, in the middle of a run ------------------------

# The close box is the window manager's; without one, close_box.py sends the
# message a window manager sends when it is clicked. Python starts before the
# run and sends it on a line from the test, since its start-up alone can
# outlast the run on a busy machine.
for way in exit close-box; do
  make_tree "$way"
  record before
  start_stopping_after "$first"
  if [ "$way" = close-box ]; then
    rm -f -- "$work/tell"
    mkfifo "$work/tell" || fail "cannot create a pipe in $work"
    /usr/bin/python3 "$(dirname "$0")/close_box.py" --when-told "$main" <"$work/tell" &
    closer=$!
    closer_start=$(start_time_of "$closer")
    exec {tell}>"$work/tell"
  fi
  paste_all_and_run
  wait_stopped_after "$first"
  left_at_end=$(find "$listed" -mindepth 1 | wc -l)
  if [ "$way" = exit ]; then
    keys alt+e
  else
    # Gone already, it failed: a line to it would end this script instead.
    running "$closer" "$closer_start" && echo send >&"$tell"
    exec {tell}>&-
    wait "$closer" || fail "could not send the close box's message"
  fi
  signal_program CONT
  wait_exit $patience || fail "the program did not end within $patience s of $way"
  [ "$exit_status" -eq 0 ] || fail "after $way during the run the program ended with status $exit_status, expected 0"
  record after
  [ -z "$(find "$listed" -mindepth 1)" ] || fail "files left after $way: $(find "$listed" -mindepth 1 | head -n 5)"
  diff -u "$work/before.other.names" "$work/after.other.names" >&2 || fail "something outside the chosen files changed"
  diff -u "$work/before.other.digests" "$work/after.other.digests" >&2 || fail "content outside the chosen files changed"
  pass "$way with $left_at_end files to go: every turn completed, status 0"
done

echo "PASS"
