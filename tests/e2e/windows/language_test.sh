#!/usr/bin/env bash
# The real Windows program under wine64 started in a language: every text of
# the four pages and of the failure box read back through the Win32 API and
# compared with what the catalogue says (read from the .ts file itself), or,
# for a language without a catalogue, with the English texts exactly. The
# window runs the way the catalogue says its language is written: in a
# right-to-left one it is mirrored (Next left of Exit, the list's first column
# at the right, the bar and the failure box mirrored too), and the failure
# box names a Latin path whole, isolated from the sentence around it. The
# program is driven by the access keys its captions say, so those work too.
# With a picture folder and a name prefix it leaves a picture of each page
# there (PREFIX-welcome.png ...).
#   language_test.sh PROGRAM.exe CATALOGUE_FOLDER LANG CATALOGUE [PICTURES PREFIX]
# CATALOGUE is the catalogue LANG must choose ("de"), empty for none.
set -uo pipefail
program=$(realpath -e -- "$1") || exit 2
catalogues=$2
language=$3
catalogue=${4:-}
pictures=${5:-}
prefix=${6:-}
[ -z "$pictures" ] || mkdir -p "$pictures" || exit 2
. "$(dirname "$0")/wine_session.sh"
texts="$(dirname "$0")/catalogue_text.py"

title='Brisvane  v1.02'
trap 'end_wine_session' EXIT
trap 'exit 130' INT TERM

[ -z "$catalogue" ] || [ -f "$catalogues/tolmerith_$catalogue.ts" ] || fail "no catalogue $catalogue in $catalogues"
# Wine takes the user's language from the locale, which must exist.
locale -a | grep -qix "${language%.UTF-8}\.utf-\?8" || fail "the locale $language is not generated"
export LANG=$language LC_ALL=$language

# What the program must show for CONTEXT SOURCE [COUNT].
expected() {
  if [ -n "$catalogue" ]; then
    python3 "$texts" "$catalogues/tolmerith_$catalogue.ts" "$@" || fail "cannot read $catalogue's catalogue"
  elif [ -n "${3:-}" ]; then
    printf '%s' "${2//%n/$3}"
  else
    printf '%s' "$2"
  fi
}

# The key that presses a caption: the letter after its "&", as xdotool names
# it; a letter of another script by its Unicode keysym (U062A), which xdotool
# gives a key of its own for the moment.
access_key() {
  local key=${1#*&}
  key=${key:0:1}
  if [[ $key =~ ^[A-Za-z0-9]$ ]]; then
    echo "alt+${key,,}"
  else
    printf 'alt+U%04X\n' "'$key"
  fi
}

# The controls of class $1 in `state`, their texts one a line.
texts_of_class() {
  field control | awk -F'\t' -v class="$1" '$2 == class { print $NF }'
}

# Fails unless the window just read shows a control of class $1 saying $2.
expect_control() {
  shows_control "$1" "$2" || fail "no $1 says \"$2\"; they say: $(texts_of_class "$1" | paste -sd '|')"
}

# The id of the first control of class $1 whose text is $2, in the window read last.
id_of() {
  field control | awk -F'\t' -v class="$1" -v text="$2" '$2 == class && $NF == text { print $1; exit }'
}

# Where control $1 begins across the screen.
left_edge() {
  field onscreen "$1" | cut -f2
}

# Whether control $1 is mirrored (1) or not (0).
control_layout() {
  field onscreen "$1" | cut -f4
}

# Whether the window read last hides the button saying $1.
hides_button() {
  [ "$(field control | awk -F'\t' -v t="$1" '$2 == "Button" && $NF == t { print $3 }')" = 0 ]
}

# Whether the window read last lists $1 files.
lists_files() {
  [ "$(field listview | head -n 1 | cut -f2)" = "$1" ]
}

picture() {
  [ -z "$pictures" ] || shot_of "$main" "$pictures/$prefix-$1.png"
}

# 1 where the catalogue's language is written right to left.
mirrored=0
[ "$(expected QGuiApplication QT_LAYOUT_DIRECTION)" != RTL ] || mirrored=1
back=$(expected TForm1 '&Back')
next=$(expected TForm1 '&Next')
exit_caption=$(expected TForm1 '&Exit')
add=$(expected TForm1 '&Add files')
remove=$(expected TForm1 '&Remove files')
clear=$(expected TForm1 '&Clear list')
close=$(expected TForm1 '&Close')

start_wine_session

# Two files handed over at the start, one read-only: the add-files page opens
# with them, and the run has one failure to show, naming a path with spaces,
# digits and brackets, which a right-to-left sentence would scatter unless
# it is isolated.
files="$work/files"
mkdir "$files"
kept='Report 2024 (final).txt'
echo 'content of a' >"$files/a.txt"
echo 'content of r' >"$files/$kept"
chmod 0444 "$files/$kept"
folder=$(windows_path "$files")
# The Alt letters of another script get keys before the program reads the
# keyboard's map.
letters=()
for caption in "$back" "$next" "$exit_caption" "$add" "$remove" "$clear" "$close"; do
  letter=${caption#*&}
  letters+=("${letter:0:1}")
done
/usr/bin/python3 "$(dirname "$0")/letter_keys.py" "${letters[@]}" || fail "could not give the Alt letters keys"
start_wine_program "$folder\\a.txt" "$folder\\$kept"
wait_title "$title" "$patience" || fail "no window titled \"$title\""
focus_program '^Brisvane  v1\.02$'
main=$xid

# The add-files page, then Back to the welcome page and Next again.
read_window "$title"
for caption in "$back" "$next" "$exit_caption" "$add" "$remove" "$clear"; do expect_control Button "$caption"; done
want_columns=$(printf '%s\t%s\t%s\t%s' "$(expected Look Name)" "$(expected Look Size)" "$(expected Look Type)" \
  "$(expected Look Date)")
[ "$(field columns | head -n 1 | cut -f2-)" = "$want_columns" ] || fail "the columns are titled $(field columns)"
pass "add-files page: the buttons and the column titles in $language"

# Mirrored or not, from the one layout: the button strip, the list's columns
# and the bar.
[ "$(field layout)" = "$mirrored" ] || fail "the window's layout is $(field layout), not $mirrored"
next_left=$(left_edge "$(id_of Button "$next")")
exit_left=$(left_edge "$(id_of Button "$exit_caption")")
read -r _ first_column second_column _ <<<"$(field headers | head -n 1)"
bar=$(field control | awk -F'\t' '$2 == "msctls_progress32" { print $1; exit }')
if [ "$mirrored" = 1 ]; then
  ((next_left < exit_left)) || fail "Next begins at $next_left, not left of Exit at $exit_left"
  ((first_column > second_column)) ||
    fail "the first column begins at $first_column, not right of the second at $second_column"
else
  ((next_left > exit_left)) || fail "Next begins at $next_left, not right of Exit at $exit_left"
  ((first_column < second_column)) ||
    fail "the first column begins at $first_column, not left of the second at $second_column"
fi
[ "$(control_layout "$bar")" = "$mirrored" ] || fail "the bar's layout is $(control_layout "$bar"), not $mirrored"
pass "add-files page: Next, Exit, the columns and the bar laid out for mirrored=$mirrored"

keys "$(access_key "$back")"
read_window_until "$title" "$patience" hides_button "$back" || fail "Back did not go to the welcome page"
expect_control Button "$next"
expect_control Button "$exit_caption"
picture welcome
pass "welcome page: \"$next\" and \"$exit_caption\""
keys "$(access_key "$next")"
read_window_until "$title" "$patience" lists_files 2 ||
  fail "Next did not come back to the add-files page with the two files"
picture add-files

# The run: the failure box for the read-only file, in the language too.
keys "$(access_key "$next")"
wait_title Tolmerith "$patience" || fail "no failure box: $(dialogs_summary)"
want=$(expected Unit1 'Движа глюка, аднака!!!')
[ "$(field message)" = "$want" ] || fail "the failure box says \"$(field message)\", not \"$want\""
# The path isolated (FSI ... PDI) in a right-to-left language, as it is.
shown_path="$folder\\$kept"
[ "$mirrored" = 0 ] || shown_path=$'\u2068'"$shown_path"$'\u2069'
want="$shown_path
$(expected Refusal 'is read-only; kept')"
[ "$(unescape "$(field detail)")" = "$want" ] || fail "the failure box details \"$(field detail)\""
[ "$(field layout)" = "$mirrored" ] || fail "the failure box's layout is $(field layout), not $mirrored"
expect_control Button "$(expected Messages "Don't show this again during this run")"
keys Return
wait_title_gone Tolmerith "$patience" || fail "the failure box did not close on Return"
pass "failure box: message, detail with the path whole and check box in $language, mirrored=$mirrored"

result=$(expected Unit1 'Process Complete. %n files wiped. Click Next to continue.' 1)
read_window_until "$title" "$patience" shows_control Static "$result" ||
  fail "no result line \"$result\"; the labels say $(texts_of_class Static | paste -sd '|')"
if [ -n "$catalogue" ]; then
  not_erased=$(expected Unit1 '%n files were not erased:' 1)
else
  not_erased='1 file was not erased:'
fi
expect_control Static "$not_erased"
picture process
pass "process page: \"$result\" and \"$not_erased\""

keys "$(access_key "$next")"
read_window_until "$title" "$patience" shows_control Button "$close" ||
  fail "Next did not turn into \"$close\" on the finish page"
picture finish
keys "$(access_key "$close")"
wait_exit $patience || fail "\"$close\" did not end the program"
[ "$exit_status" -eq 0 ] || fail "\"$close\" ended the program with status $exit_status"
pass "finish page: \"$close\" ends the program with status 0"
