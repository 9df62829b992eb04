#!/usr/bin/env bash
# The real program started in German, in Japanese, in Arabic and in Hebrew
# (both written right to left) and in Swedish (which has no catalogue), walked
# through its four pages and an erase run that leaves two read-only files
# behind, reading every text back as a screen reader gets it:
# the captions, the column titles, the result line, the not-erased line and
# its lines, the message for an empty list, the failure box's message, detail
# and check box, and the names of the pictures, the lists and the bar. The
# translated ones are compared with what the program's catalogues say (asked
# through catalogue_probe under the same environment), so the test holds
# whatever the translations become; Swedish must show exactly the English
# texts. In Arabic and Hebrew the window is mirrored, so every click lands on
# the mirrored place of its control, and a read-only file with a Latin name of
# spaces, digits and brackets is named whole, isolated from the sentence
# around it. Leaves a picture of each page as <language>-<page>.png.
#
#   bash language_test.sh <tolmerith executable> <catalogue_probe> <folder for the pictures>
#
# Needs what xsession.sh needs, the de_DE, ja_JP, ar_EG, he_IL and sv_SE UTF-8
# locales, and
# Debian's python3 with the AT-SPI bindings (gir1.2-atspi-2.0, at-spi2-core).
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 <tolmerith executable> <catalogue_probe> <screenshot folder>" >&2
  exit 2
fi
program=$(realpath -e -- "$1") || { echo "FAIL: no executable at $1" >&2; exit 1; }
probe=$(realpath -e -- "$2") || { echo "FAIL: no catalogue_probe at $2" >&2; exit 1; }
shots=$3
mkdir -p -- "$shots" && shots=$(realpath -- "$shots") || { echo "FAIL: cannot create $3" >&2; exit 1; }
reader=("/usr/bin/python3" "$(dirname "$(realpath -- "$0")")/read_accessible.py")
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "FAIL: no AT-SPI bindings for Debian's python3 (gir1.2-atspi-2.0)" >&2; exit 1; }
for name in de_DE ja_JP ar_EG he_IL sv_SE; do
  locale -a | grep -qix "$name\.utf-\?8" || { echo "FAIL: the locale $name.UTF-8 is not generated" >&2; exit 1; }
done
failure_picture="$shots/language-failure.png"
. "$(dirname "$0")/xsession.sh"

title_pattern='^Brisvane  v1\.02$'

trap end_session EXIT
trap 'exit 130' INT TERM

start_session

# --- What the window should say --------------------------------------------------

# The variables that choose the language, for the program and the probe alike.
language_environment() { # locale
  echo "LANG=$1" LANGUAGE= LC_ALL= LC_MESSAGES=
}

# The text the program shows for SOURCE in CONTEXT (with COUNT for "%n"):
# the catalogue's, or for the language without one the English source itself.
expected() { # context source [count]
  if [ -z "$catalogue" ]; then
    local text=$2
    [ $# -lt 3 ] || text=${text//%n/$3}
    printf '%s' "$text"
  else
    # shellcheck disable=SC2046
    env $(language_environment "$locale") "$probe" "$@" || fail "catalogue_probe failed on \"$2\""
  fi
}

# A caption as read aloud: the Alt letter's & gone, a doubled && one &.
caption() { # source in the window's description
  local text
  text=$(expected TForm1 "$1") || exit 1
  text=${text//&&/$'\x01'}
  text=${text//&/}
  printf '%s' "${text//$'\x01'/&}"
}

escaped() {
  local text=${1//\\/\\\\}
  printf '%s' "${text//$'\n'/\\n}"
}

# --- Reading the window back -------------------------------------------------------

read_window() {
  DBUS_SESSION_BUS_ADDRESS=$bus "${reader[@]}" "$app_pid" >"$work/shown" 2>"$work/reader.log"
}

# Waits until the program shows a control of ROLE named NAME.
wait_shown() { # role name
  local line deadline=$((SECONDS + patience))
  line="$1"$'\t'"$(escaped "$2")"
  until read_window && grep -Fxq -- "$line" "$work/shown"; do
    program_running || fail "$language: the program ended while waiting for $1 \"$2\""
    if [ $SECONDS -ge $deadline ]; then
      fail "$language: no $1 \"$2\" shown within $patience s; shown:"$'\n'"$(cat "$work/shown" "$work/reader.log")"
    fi
    sleep 0.2
  done
}

# Each NAME of ROLE shown on the page a wait_shown has just found: read from
# that reading, or waited for where the page was still being filled.
shows() { # role name...
  local role=$1 name
  shift
  for name; do
    grep -Fxq -- "$role"$'\t'"$(escaped "$name")" "$work/shown" || wait_shown "$role" "$name"
  done
}

# Clicks the control at x,y of the main window's client area (from the
# window's description): the same place in every language, where an Alt
# letter is not; in a mirrored window, the same place seen from the right.
click_at() {
  local x=$1
  [ "$direction" = ltr ] || x=$((window_width - x))
  xdotool mousemove --window "$main" "$x" "$2" click 1 || fail "xdotool could not click at $x,$2"
}
window_width=477

# A path as a sentence of the language shows it: in a right-to-left one
# between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE.
isolated() { # path
  if [ "$direction" = ltr ]; then printf '%s' "$1"; else printf '\342\201\250%s\342\201\251' "$1"; fi
}
click_next() { click_at 428 339; }

shot() {
  import -silent -window "$main" "$shots/$1" || fail "could not take the picture $1"
}

# --- One walk ----------------------------------------------------------------------

walk() { # locale catalogue (empty for none) language name for the pictures, ltr or rtl
  locale=$1 catalogue=$2 language=$3 direction=$4
  local chosen
  chosen=$(env $(language_environment "$locale") "$probe") || fail "catalogue_probe failed under $locale"
  [ "$chosen" = "$catalogue" ] || fail "LANG=$locale chooses the catalogue \"$chosen\", not \"$catalogue\""

  local files="$work/$language"
  mkdir -p "$files" || fail "cannot create $files"
  # The two read-only ones, in the list's order; a right-to-left language
  # gets a Latin name whose brackets and digits a sentence could reorder.
  local kept=(b.txt c.txt)
  [ "$direction" = ltr ] || kept=(b.txt 'Report 2024 (final).txt')
  printf 'a\n' >"$files/a.txt" && printf 'b\n' >"$files/${kept[0]}" && printf 'c\n' >"$files/${kept[1]}" ||
    fail "cannot write the files to erase"
  # One date for every file, so the pictures read the same at every run.
  touch -d '2024-05-17 14:32' "$files"/*.txt
  chmod 444 "$files/${kept[0]}" "$files/${kept[1]}"

  # shellcheck disable=SC2207
  program_environment=($(language_environment "$locale") QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
  start_program
  wait_window "$title_pattern" $patience || fail "$language: no main window"
  main=$window
  bus=$(tr '\0' '\n' <"/proc/$app_pid/environ" | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p')
  [ -n "$bus" ] || fail "the program has no session bus"

  local exit_caption back_caption next_caption
  exit_caption=$(caption '&Exit') && back_caption=$(caption '&Back') && next_caption=$(caption '&Next') || exit 1

  # Welcome: Exit and Next.
  wait_shown 'push button' "$next_caption"
  shows 'push button' "$exit_caption"
  shows image "$(expected TForm1 'Welcome picture')"
  shot "$language-welcome.png"
  pass "$language: the welcome page's captions"

  # Add files: the list's buttons, its column titles and three files pasted.
  click_next
  wait_shown 'push button' "$(caption '&Add files')"
  shows 'push button' "$(caption '&Remove files')" "$(caption '&Clear list')" "$exit_caption" "$back_caption" \
    "$next_caption"
  local column
  for column in Name Size Type Date; do
    shows 'table column header' "$(expected Look "$column")"
  done
  shows image "$(expected TForm1 'Tolmerith banner')"
  # Next with nothing listed says so in a box of its own.
  click_next
  wait_window '^Tolmerith$' $patience || fail "$language: no box for Next with an empty list"
  local box=$window
  wait_shown label "$(expected Unit1 'Please add files to erase.')"
  focus "$box"
  keys Return
  wait_window_gone '^Tolmerith$' $patience || fail "$language: the box for an empty list stays"
  copy_files "$files/a.txt" "$files/${kept[0]}" "$files/${kept[1]}"
  focus "$main"
  keys ctrl+v
  wait_shown 'table rows' "$(expected TForm1 'Files to erase')"$'\t'3
  shot "$language-add-files.png"
  pass "$language: the add-files page's captions and column titles"

  # The run: a failure box for each read-only file.
  local reason check_box
  reason=$(expected Refusal 'is read-only; kept') && check_box=$(expected Messages \
    "Don't show this again during this run") || exit 1
  click_next
  local name
  for name in "${kept[@]}"; do
    wait_window '^Tolmerith$' $patience || fail "$language: no failure box for $name"
    box=$window
    wait_shown label "$(isolated "$files/$name")"$'\n'"$reason"
    shows label "$(expected Unit1 'Движа глюка, аднака!!!')"
    shows 'check box' "$check_box"
    focus "$box"
    keys Return
    # The next box has the same title: this one's own window must go.
    local deadline=$((SECONDS + patience))
    while xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable'; do
      [ $SECONDS -lt $deadline ] || fail "$language: the failure box for $name stays"
      sleep 0.1
    done
  done
  pass "$language: the failure box's message, detail and check box"

  # The process page after the run: the result line and what was not erased.
  wait_shown label "$(expected Unit1 'Process Complete. %n files wiped. Click Next to continue.' 1)"
  shows label "$(expected Unit1 '%n files were not erased:' 2)"
  shows 'list item' "$(isolated "$files/${kept[0]}"): $reason" "$(isolated "$files/${kept[1]}"): $reason"
  shows list "$(expected TForm1 'Files not erased')"
  shows 'progress bar' "$(expected TForm1 'Erase progress')"
  shows 'push button' "$exit_caption" "$back_caption" "$next_caption"
  shot "$language-process.png"
  pass "$language: the result line and the files not erased"

  # Finish: Next is Close, and ends the program.
  click_next
  wait_shown 'push button' "$(caption '&Close')"
  shows 'push button' "$exit_caption" "$back_caption"
  shows image "$(expected TForm1 'Finish picture')"
  shot "$language-finish.png"
  click_next
  wait_exit $patience || fail "$language: Close did not end the program"
  [ "$exit_status" -eq 0 ] || fail "$language: the program ended with status $exit_status"
  pass "$language: the finish page's captions; Close ends the program"
}

walk de_DE.UTF-8 de de ltr
walk ja_JP.UTF-8 ja ja ltr
walk ar_EG.UTF-8 ar ar rtl
walk he_IL.UTF-8 he he rtl
walk sv_SE.UTF-8 "" sv ltr
