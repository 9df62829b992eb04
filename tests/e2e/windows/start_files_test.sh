#!/usr/bin/env bash
# The real Windows program under wine64 started with files on its command
# line, as Explorer's "Send to" and a command prompt start it: the window must
# open on the add-files page listing exactly those files, read back through
# the Win32 API. Names with spaces, an apostrophe, a comma and characters
# outside every ANSI code page must arrive whole; a folder becomes the files
# under it, nested ones too, and an empty one adds nothing; a name of nothing
# is left out, as the chooser would never give it; a name relative to the
# current folder is listed in full. A folder that is never emptied: the
# window shows on the add-files page first, and the message saying so is
# owned by it. Then an unknown option: status 2, no window.
#   start_files_test.sh PROGRAM.exe
set -uo pipefail
program=$(realpath -e -- "$1") || exit 2
. "$(dirname "$0")/wine_session.sh"
# Wine reads the command line it is given in the locale's character set.
export LC_ALL=en_US.UTF-8

title='Brisvane  v1.02'
trap 'end_wine_session' EXIT
trap 'exit 130' INT TERM

start_wine_session

files="$work/files"
mkdir -p "$files/sub" "$work/cwd" "$files/tree/nested ü/deeper" "$files/tree/empty"
echo 'in tree' >"$files/tree/top.txt"
echo 'nested' >"$files/tree/nested ü/deeper/日本.txt"
names=('plain.txt' 'with space.txt' "it's, comma.txt" 'naïve Ünï 日本語 ελληνικά.txt')
for name in "${names[@]}" 'not given.txt'; do echo "content of $name" >"$files/$name"; done
echo 'relative' >"$work/cwd/relative.txt"
folder=$(windows_path "$files")
arguments=()
for name in "${names[@]}"; do arguments+=("$folder\\$name"); done
start_wine_program "${arguments[@]}" "$folder\\sub" "$folder\\tree" "$folder\\missing.txt" relative.txt
wait_title "$title" 60 || fail "no window titled \"$title\""
read_window "$title"

# The add-files page: Back is shown there and not on the welcome page.
back=$(field control | awk -F'\t' '$2 == "Button" && $NF == "&Back" { print $1; exit }')
[ "$(field control "$back" | cut -f3)" = 1 ] || fail "the window did not open on the add-files page (Back hidden)"
# The file list comes first; the list of files not erased is on the process page.
listview=$(field listview | head -n 1 | cut -f1)
expected=$(printf '%s\n' "${arguments[@]}" "$(windows_path "$work/cwd")\\relative.txt" "$folder\\tree\\top.txt" \
  "$folder\\tree\\nested ü\\deeper\\日本.txt" | LC_ALL=C sort)
listed=$(unescape "$(field item "$listview" | cut -f4)" | LC_ALL=C sort)
[ "$listed" = "$expected" ] || fail "the list reads:
$listed
instead of:
$expected"
pass "opened on the add-files page listing exactly the $(wc -l <<<"$expected") files given"

keys_to_exit() {
  focus_program '^Brisvane  v1\.02$'
  keys alt+e
  wait_exit 20 || fail "Exit did not end the program"
}
keys_to_exit
for name in "${names[@]}" 'not given.txt'; do
  [ -f "$files/$name" ] || fail "$name was touched without Next"
done
pass "Exit leaves every file as it was"

# The users' folder holds every profile: never emptied. The message that
# says so comes over the window, shown already on its add-files page.
start_wine_program 'C:\users'
wait_title Tolmerith 60 || fail "no message about C:\\users: $(dialogs_summary)"
box_owner=$(field owner)
grep -q 'C:\\\\users.*never emptied' <<<"$(field message)" || fail "the message reads: $(field message)"
read_window "$title" || fail "no window shown behind the message"
[ "$box_owner" = "$(field window | cut -f1)	1" ] ||
  fail "the message's owner and whether it is shown: $box_owner; the window: $(field window | cut -f1)"
back=$(field control | awk -F'\t' '$2 == "Button" && $NF == "&Back" { print $1; exit }')
[ "$(field control "$back" | cut -f3)" = 1 ] || fail "the window behind the message is not on the add-files page"
[ "$(field listview | head -n 1 | cut -f2)" = 0 ] || fail "the folder never emptied listed files"
pass "a folder never emptied: its message is owned by the window, shown on the add-files page"
focus_program '^Brisvane  v1\.02$'
keys Return
wait_title_gone Tolmerith 20 || fail "the message did not close on Return"
keys_to_exit

# An unknown option: one line on the error stream, status 2, no window.
"$wine" "$program" --bogus "${arguments[0]}" </dev/null >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "--bogus ended with status $status, not 2: $(cat "$work/err")"
grep -q "unknown option '--bogus'" "$work/err" || fail "--bogus wrote: $(cat "$work/err")"
[ -z "$(rb window "$title")" ] || fail "--bogus showed a window"
pass "an unknown option is refused with status 2 and no window"
echo PASS
