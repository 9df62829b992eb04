#!/usr/bin/env bash
# Files handed to the program as it starts, through every way a desktop or a
# terminal hands them: the installed program's command line with names as
# bytes (spaces, a line break, bytes that are not UTF-8, a leading dash after
# --, a name relative to the current folder, a folder of nested files), and
# the command lines of the menu entry, Dolphin's service menu and Nemo's
# action, expanded as each file manager expands them, with names holding
# spaces, quotes and non-ASCII characters, and the two actions on a folder.
# A folder that is never emptied: its message is the window's own transient,
# with the window already on screen behind it.
# For each, the real window in an X server must list exactly the
# files given: Next on the page it opens on erases every one of them and
# nothing else in their folder. Also --help, --version and an unknown option,
# which answer on the terminal without a display and touch nothing.
#
#   bash start_files_test.sh <build folder>
#
# Needs what xsession.sh needs, and GLib's Python bindings (python3-gi).
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <build folder>" >&2
  exit 2
fi
build=$(realpath -e -- "$1") || { echo "FAIL: no build folder at $1" >&2; exit 1; }
here=$(realpath -- "$(dirname "$0")")
expand=("/usr/bin/python3" "$here/expand_action.py")
"${expand[@]}" 2>/dev/null
[ $? -eq 2 ] || { echo "FAIL: $here/expand_action.py does not run (python3-gi missing?)" >&2; exit 1; }

program=
. "$here/xsession.sh"
trap end_session EXIT
trap 'exit 130' INT TERM

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
installed="$prefix/bin/tolmerith"
share="$prefix/share"

# --- Answers on the terminal, no window --------------------------------------

# Without a display a start that wanted the toolkit would fail at once, with
# a status and a message of the toolkit's own.
untouched="$work/untouched.txt"
printf 'keep' >"$untouched"
answer() { # expected status, arguments...
  local expected=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$installed" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
  [ "$status" -eq "$expected" ] || fail "tolmerith $* ended with status $status, not $expected: $(cat "$work/err")"
}
answer 0 --help "$untouched"
grep -q '^Usage: tolmerith \[FILE\]\.\.\.$' "$work/out" || fail "--help printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "--help wrote to the error stream: $(cat "$work/err")"
answer 0 --version
grep -q '^tolmerith [0-9]' "$work/out" && grep -q 'GPLv3+' "$work/out" || fail "--version printed: $(cat "$work/out")"
pass "--help and --version print and end with status 0, no display needed"
for option in --bogus -x --help=all; do
  answer 2 "$untouched" "$option" --help
  [ ! -s "$work/out" ] || fail "a refused $option printed: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF -- "'$option'" "$work/err" ||
    fail "a refused $option is not one line naming it: $(cat "$work/err")"
done
[ "$(cat "$untouched")" = keep ] || fail "a refused start touched the file named beside the option"
pass "an unknown option: one line naming it, status 2, nothing opened or touched"

# --- Files handed over, read back through the window ------------------------

start_session

# Starts the command given (its first word found on the PATH, as a file
# manager finds it), waits for the window, presses Next, and checks that the
# files named in `given` (absolute paths) are erased and `others` stay.
erases_exactly() { # description, command...
  local description=$1 path deadline
  shift
  program=$(PATH="$prefix/bin" command -v "$1") || fail "$1 is not in the installed bin folder"
  shift
  start_program "$@"
  wait_window '^Brisvane  v1\.02$' 30 || fail "$description: no window"
  local main=$window
  focus "$main"
  keys alt+n
  deadline=$((SECONDS + 60))
  for path in "${given[@]}"; do
    while [ -e "$path" ] || [ -L "$path" ]; do
      [ $SECONDS -lt $deadline ] || fail "$description: $(printf '%q' "$path") was not erased by Next"
      sleep 0.1
    done
  done
  for path in "${others[@]}"; do
    [ -e "$path" ] || fail "$description: $(printf '%q' "$path"), not given, was erased"
  done
  keys alt+e
  wait_exit 20 || fail "$description: Exit did not end the program"
  [ "$exit_status" -eq 0 ] || fail "$description: the program ended with status $exit_status"
  pass "$description: the window listed exactly the ${#given[@]} files given"
}

# A folder of files named $@, with the decoys a name split at its spaces or
# quotes would reach; sets `given` to the full paths of $@ and `others` to the
# rest of the folder.
make_files() { # folder, names...
  local folder=$1 name
  shift
  mkdir -p -- "$folder"
  given=()
  for name; do
    printf 'x' >"$folder/$name"
    given+=("$folder/$name")
  done
  others=()
  for name in with space "it's" '"quoted"' not-given.txt; do
    [ -e "$folder/$name" ] && continue
    printf 'keep' >"$folder/$name"
    others+=("$folder/$name")
  done
}

make_files "$work/cwd" -dash.txt $'bad\xff\xfe.txt' $'line\nbreak.txt' 'with space.txt'
erases_exactly "the command line as bytes, relative to the current folder" \
  tolmerith -- -dash.txt $'bad\xff\xfe.txt' $'line\nbreak.txt' 'with space.txt'

# A folder on the command line: the files under it, nested ones too, are
# erased, and once the run has ended the folders it emptied are gone.
tree="$work/tree"
mkdir -p "$tree/nested ü/deeper" "$tree/empty"
given=("$tree/top.txt" "$tree/nested ü/deeper/日本.txt")
for path in "${given[@]}"; do printf 'x' >"$path"; done
others=("$work/beside the tree.txt")
printf 'keep' >"${others[0]}"
erases_exactly "a folder on the command line" tolmerith "$tree"
[ ! -e "$tree" ] || fail "the folder the run emptied is still there: $(find "$tree")"
pass "a folder on the command line: its files erased, the folders emptied removed"

# The root of the file system is never emptied. The message that says so
# comes over the window, shown already: the box is the window's transient.
program=$installed
start_program /
wait_window '^Tolmerith$' "$patience" || fail "no message about /"
box=$window
wait_window '^Brisvane  v1\.02$' 5 || fail "the window is not on screen behind the message about /"
main=$window
owner=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ -n "$owner" ] && [ $((owner)) -eq "$main" ] || fail "the message about / is the transient of '$owner', not of the window $main"
focus "$box"
keys Return
wait_window_gone '^Tolmerith$' "$patience" || fail "the message about / did not close on Return"
focus "$main"
keys alt+e
wait_exit 20 || fail "Exit did not end the program started with /"
pass "a folder never emptied: its message is the transient of the window on screen behind it"

names=('with space.txt' "it's \"quoted\".txt" 'naïve – Ünïcødé 日本語.txt' 'dollar $HOME `tick` \ back;semi.txt')
for kind in entry service-menu nemo-action; do
  case $kind in
    entry) action="$share/applications/tolmerith.desktop" ;;
    service-menu) action="$share/kio/servicemenus/tolmerith-erase.desktop" ;;
    nemo-action) action="$share/nemo/actions/tolmerith-erase.nemo_action" ;;
  esac
  [ -f "$action" ] || fail "cmake --install put no ${action#"$prefix/"}"
  make_files "$work/$kind" "${names[@]}"
  "${expand[@]}" "$kind" "$action" "${given[@]}" >"$work/command" || fail "${action#"$prefix/"} is not what its file manager reads"
  mapfile -d '' command <"$work/command"
  erases_exactly "${action#"$share/"} as its file manager runs it" "${command[@]}"
done

# A folder picked in either file manager stands for every file under it, and
# goes itself once the run has emptied it; what is beside it stays.
for kind in service-menu nemo-action; do
  case $kind in
    service-menu) action="$share/kio/servicemenus/tolmerith-erase.desktop" ;;
    nemo-action) action="$share/nemo/actions/tolmerith-erase.nemo_action" ;;
  esac
  tree="$work/$kind folder"
  mkdir -p "$tree/inner folder/empty"
  printf 'x' >"$tree/one.txt"
  printf 'x' >"$tree/inner folder/naïve two.txt"
  given=("$tree/one.txt" "$tree/inner folder/naïve two.txt")
  printf 'keep' >"$work/$kind beside.txt"
  others=("$work/$kind beside.txt")
  "${expand[@]}" "$kind" "$action" "$tree" >"$work/command" || fail "${action#"$prefix/"} is not what its file manager reads"
  mapfile -d '' command <"$work/command"
  erases_exactly "${action#"$share/"} on a folder" "${command[@]}"
  [ ! -e "$tree" ] || fail "${action#"$share/"} on a folder: the emptied folder is still there: $(find "$tree")"
  pass "${action#"$share/"} on a folder: the folder, emptied, is gone"
done
echo PASS
