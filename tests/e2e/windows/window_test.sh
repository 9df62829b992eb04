#!/usr/bin/env bash
# The real Windows program under wine64 in an X server of its own, driven by
# keystrokes as a person would drive it, its window read back through the
# Win32 API: the title and client area, the empty-list box, four files picked
# by typed names in the system's chooser (one of them read-only) and the
# details their rows show, the run with its one erase failure box, the result
# line and the bar, the files on disk, and Close ending the program with
# status 0. With a dots-per-inch argument it checks only that the window lays
# itself out at that scale and Exit ends it.
#   window_test.sh PROGRAM.exe SCREENSHOT_FOLDER [DPI]
set -uo pipefail
program=$(realpath -e -- "$1") || exit 2
shots=$2
dpi=${3:-96}
mkdir -p "$shots" && shots=$(realpath -- "$shots")
failure_picture="$shots/failure${3:+@$dpi}.png"
. "$(dirname "$0")/wine_session.sh"

title='Brisvane  v1.02'
eraseFailure='Движа глюка, аднака!!!'
trap 'end_wine_session' EXIT
trap 'exit 130' INT TERM

start_wine_session "${3:-}"

# Sizes at the screen's scale, as the window is designed at 96 dpi.
scaled() { echo $(($1 * dpi / 96)); }

# The text of the first control of class $1 (a line of `state`).
text_of_class() {
  field control | awk -F'\t' -v class="$1" '$2 == class { print $NF; exit }'
}
# The id of the first control of class $1 whose text is $2.
id_of() {
  field control | awk -F'\t' -v class="$1" -v text="$2" '$2 == class && $NF == text { print $1; exit }'
}

if [ -z "${3:-}" ]; then
  # A new wine prefix describes text files but does not tie .txt to them;
  # Windows does. Tied, the list must name the type as the system does.
  wine_reg add 'HKCR\.txt' /ve /d txtfile /f
  txt_type=$(timeout "$wine_patience" "$wine" reg query 'HKCR\txtfile' /ve </dev/null 2>>"$work/wine.log" |
    awk -F'REG_SZ' 'NF > 1 { sub(/^[ \t]+/, "", $2); sub(/\r$/, "", $2); print $2 }')
  [ -n "$txt_type" ] || fail "the prefix has no description of text files"
fi

# Waits for the program's box, checks that it says $1 (and $3 under it, when
# given), and answers it with Return as a user would; $2 tells which box in a
# failure.
answer_box() {
  wait_title Tolmerith "$patience" || fail "no box $2: $(dialogs_summary)"
  [ "$(field message)" = "$1" ] || fail "the box $2 says $(field message)"
  [ -z "${3-}" ] || [ "$(unescape "$(field detail)")" = "$3" ] || fail "the box $2 details $(field detail)"
  keys Return
  wait_title_gone Tolmerith "$patience" || fail "the box $2 did not close on Return"
}

start_wine_program
wait_title "$title" "$patience" || fail "no window titled \"$title\""
pass "window up $(($(now_ms) - started_ms)) ms after start"
read_window "$title"
[ "$(field client | cut -f1-2)" = "$(scaled 477)	$(scaled 358)" ] ||
  fail "client area $(field client | cut -f1-2 | tr '\t' x), not $(scaled 477)x$(scaled 358)"
pass "client area $(scaled 477)x$(scaled 358) at $dpi dpi"
focus_program '^Brisvane  v1\.02$'
main=$xid

if [ -n "${3:-}" ]; then
  shot_of "$main" "$shots/windows-welcome@$dpi.png"
  keys alt+e
  wait_exit $patience || fail "Exit did not end the program"
  [ "$exit_status" -eq 0 ] || fail "Exit ended the program with status $exit_status"
  pass "Exit ends the program with status 0"
  exit 0
fi

# The welcome page: Next with the keyboard's focus, no Back.
read_window "$title"
[ "$(field focus | cut -f1)" = "$(id_of Button '&Next')" ] || fail "the keyboard is not on Next at start: $(field focus)"
[ "$(field control "$(id_of Button '&Back')" | cut -f3)" = 0 ] || fail "Back is shown on the welcome page"
shot_of "$main" "$shots/windows-welcome.png"
pass "welcome page, focus on Next"

# Next with an empty list: the box, captioned with the program's title.
keys alt+n
keys alt+n
answer_box 'Please add files to erase.' "for Next on the empty list"
pass "empty-list box read and closed with Return"

# Four files through the system's chooser, one of them read-only.
files="$work/files"
mkdir "$files"
for name in c a b r; do echo "content of $name" >"$files/$name.txt"; done
chmod 0444 "$files/r.txt"
folder=$(windows_path "$files")
keys alt+a
choose_files "$folder" c.txt a.txt r.txt b.txt
read_window "$title"
# The file list comes first; the list of files not erased is on the process page.
listview=$(field listview | head -n 1 | cut -f1)
[ "$(field listview | head -n 1 | cut -f2)" = 4 ] ||
  fail "the list holds $(field listview | head -n 1 | cut -f2) entries, not 4"
[ "$(unescape "$(field item "$listview" | cut -f4)")" = "$folder\\a.txt
$folder\\b.txt
$folder\\c.txt
$folder\\r.txt" ] || fail "the list reads: $(field item "$listview")"
# Each row's details: 13 bytes round up to 1 kilobyte, whatever the locale
# calls it; the type is the system's name; a date is there.
while IFS=$'\t' read -r _ row _ name size type date; do
  [[ $size == 1[!0-9]* && $type == "$txt_type" && -n $date ]] ||
    fail "row $row ($(unescape "$name")) shows size \"$size\", type \"$type\", date \"$date\""
done <<<"$(field item "$listview")"
shot_of "$main" "$shots/windows-add-files.png"
pass "the chooser's four files listed in order, each with its size, \"$txt_type\" and its date"

# Next runs the erase; the read-only file stops it with the failure box.
keys alt+n
answer_box "$eraseFailure" "of erase failure for the read-only file" "$folder\\r.txt
is read-only; kept"
pass "one erase failure box, naming the read-only file and why"

result='Process Complete. 3 files wiped. Click Next to continue.'
read_window_until "$title" "$patience" shows_control Static "$result" ||
  fail "no result line; the label reads $(text_of_class Static)"
[ "$(field progress | cut -f2-4)" = $'4\t0\t4' ] || fail "the bar stands at $(field progress)"
for name in a b c; do
  [ ! -e "$files/$name.txt" ] || fail "$name.txt is still on disk"
done
[ "$(cat "$files/r.txt")" = 'content of r' ] || fail "the read-only file was changed"
notErased=$(field listview | sed -n 2p | cut -f1)
[ "$(unescape "$(field item "$notErased" | cut -f4)")" = "$folder\\r.txt: is read-only; kept" ] ||
  fail "the list of files not erased reads: $(field item "$notErased")"
shows_control Static '1 file was not erased:' || fail "no count line over the list of files not erased"
shot_of "$main" "$shots/windows-process.png"
pass "\"$result\", the bar full, a, b and c gone, r.txt whole and listed as not erased"

keys alt+n
read_window_until "$title" "$patience" shows_control Button '&Close' ||
  fail "Next did not turn into Close on the finish page"
shot_of "$main" "$shots/windows-finish.png"
keys alt+c
wait_exit $patience || fail "Close did not end the program"
[ "$exit_status" -eq 0 ] || fail "Close ended the program with status $exit_status"
pass "Close on the finish page ends the program with status 0"
