#!/usr/bin/env bash
# Starts the real program in an X server of its own and drives it the way a
# person would: keys and the real file chooser, nothing injected. Erases real
# files, leaves a picture of each page behind. Also checks that the pages show
# the program's own pictures pixel for pixel, that the window doubles at twice
# the scale, and that the program leaves no file of its own in the home folder.
#
#   bash window_test.sh <tolmerith executable> <folder for the pictures>
#
# Needs Xvfb, xdotool, xprop/xwininfo/xdpyinfo (x11-utils), ImageMagick, xclip
# and dbus-run-session (dbus-daemon).
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <tolmerith executable> <screenshot folder>" >&2
  exit 2
fi
program=$(realpath -e -- "$1") || { echo "FAIL: no executable at $1" >&2; exit 1; }
shots=$2
mkdir -p -- "$shots" && shots=$(realpath -- "$shots") || { echo "FAIL: cannot create $2" >&2; exit 1; }

for tool in xprop xwininfo import identify xclip; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
failure_picture="$shots/failure.png"
# The list shows each file's date in the user's format: one format, and one
# date for every file below, so the pictures read the same on every machine
# and at every run.
export LC_ALL=en_US.UTF-8
# English texts are read back (the chooser's title among them), whatever
# LANGUAGE the builder has: LANGUAGE comes before LC_ALL for the texts.
export LANGUAGE=en
listed_date='2024-05-17 14:32'
. "$(dirname "$0")/xsession.sh"

title='Brisvane  v1.02'
title_pattern='^Brisvane  v1\.02$'
width=477
height=358

cleanup() {
  end_session
  # The read-only file must not stop the clean-up.
  if [ -n "${files:-}" ] && [ -d "$files" ]; then
    chmod -R u+w -- "$files" 2>/dev/null
    rm -rf -- "$files"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_session
assets=$(realpath -e -- "$(dirname "$0")/../../assets") || fail "no assets folder beside the tests"

# --- Helpers ---------------------------------------------------------------

shot() {
  import -silent -window "$main" "$shots/$1" || fail "could not take the picture $1"
}

# The progress bar's fill is the highlight colour (blue): little red in it.
bar_filled_at() { # picture x
  below "$(channel_mean "$1" r "4x4+$2+279")" 0.5
}

# Dark pixels where the result line's text runs past the short initial caption.
text_in_result_line() { # picture
  text_in_cell "$1" 160x14+110+294
}

# Sets w, h, x and y to the client area of window $1.
client_area() {
  local geometry
  geometry=$(xwininfo -id "$1")
  w=$(sed -n 's/^[[:space:]]*Width: //p' <<<"$geometry")
  h=$(sed -n 's/^[[:space:]]*Height: //p' <<<"$geometry")
  x=$(sed -n 's/^[[:space:]]*Absolute upper-left X: *//p' <<<"$geometry")
  y=$(sed -n 's/^[[:space:]]*Absolute upper-left Y: *//p' <<<"$geometry")
}

# Fails unless the region WxH+X+Y of the window picture $1 shows the top-left
# WxH pixels of the bitmap $2 from the assets, each pixel exactly.
shows_picture() { # window picture, bitmap, WxH+X+Y
  picture_shows "$@" || fail "$(basename "$1") does not show $2 at $3 (${differing:-no measure} pixels differ)"
}
# The same as a question; leaves the count in `differing`.
picture_shows() { # window picture, bitmap, WxH+X+Y
  local size=${3%%+*}
  differing=$(convert "$1" -crop "$3" +repage "$assets/$2" -crop "$size+0+0" +repage \
    -metric AE -compare -format '%[distortion]' info: 2>/dev/null)
  [ "$differing" = 0 ]
}

# Waits for the add-files page, which is on the screen once its banner is.
reach_add_files_page() {
  shot_showing reaching.png picture_shows banner.bmp 473x64+0+0 ||
    fail "Next on the welcome page did not bring the add-files page (${differing:-no measure} pixels differ)"
  rm -f -- "$shots/reaching.png"
}

# Takes the picture $1 of the main window again until the check that follows
# (given the picture's path as its first argument) holds: a
# page reaches the screen a moment after the key that changed it is handled,
# and a busy machine stretches that moment. The check's status is returned,
# so the caller says what the window failed to show.
shot_showing() { # picture, check, its further arguments
  local name=$1 check=$2 deadline=$((SECONDS + patience))
  shift 2
  until shot "$name" && "$check" "$shots/$name" "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

hint() { # window, property line prefix
  xprop -id "$1" WM_NORMAL_HINTS | sed -n "s/^[[:space:]]*$2: //p"
}

# --- First start: the window, a real erase, every page, Close ---------------

start_program
wait_window "." $patience
main=$window
[ -n "$main" ] || fail "no window of the program appeared within $patience s"

net_name=$(xprop -id "$main" -notype _NET_WM_NAME)
wm_name=$(xprop -id "$main" -notype WM_NAME)
[ "$net_name" = "_NET_WM_NAME = \"$title\"" ] || fail "window title: expected \"$title\", got: $net_name"
[ "$wm_name" = "WM_NAME = \"$title\"" ] || fail "window title (WM_NAME): expected \"$title\", got: $wm_name"
pass "window appears titled \"$title\""

client_area "$main"
[ "$w" = "$width" ] && [ "$h" = "$height" ] || fail "client area: expected ${width}x${height}, got ${w}x${h}"
pass "client area ${w}x${h}"

min=$(hint "$main" "program specified minimum size")
max=$(hint "$main" "program specified maximum size")
[ "$min" = "$width by $height" ] || fail "minimum size hint: expected \"$width by $height\", got \"$min\""
[ "$max" = "$width by $height" ] || fail "maximum size hint: expected \"$width by $height\", got \"$max\""
pass "size hints pin the window at $width by $height (not resizable)"

cx=$(((screen_width - width) / 2))
cy=$(((screen_height - height) / 2))
[ $((x - cx)) -ge -1 ] && [ $((x - cx)) -le 1 ] && [ $((y - cy)) -ge -1 ] && [ $((y - cy)) -le 1 ] ||
  fail "window not centred: at $x,$y, expected about $cx,$cy"
pass "window centred on the screen at $x,$y"

shot_showing welcome.png picture_shows welcome.bmp 475x318+0+0 ||
  fail "welcome.png does not show welcome.bmp at 475x318+0+0 (${differing:-no measure} pixels differ)"

# Three files to erase, one of them read-only, and one that is chosen and then
# taken off the list again (its name sorts first, so it is the top row). The folder is named after the
# display this run holds, so it is short enough to read in the list's Name
# column and stays the same from one run to the next (the pictures do too).
files="/tmp/e2e-${DISPLAY#:}"
if [ -e "$files" ]; then
  # Only a run that died on this display leaves it behind.
  chmod -R u+w -- "$files" && rm -rf -- "$files" || fail "cannot remove the stale folder $files"
fi
mkdir "$files" || fail "cannot create $files"
printf 'first file\n' >"$files/a.txt"
printf 'second file\n' >"$files/b.txt"
kept='read-only content, must survive'
printf '%s\n' "$kept" >"$files/c.txt"
chmod 0444 "$files/c.txt"
spared='taken off the list, must survive'
printf '%s\n' "$spared" >"$files/0.txt"
touch -d "$listed_date" "$files"/*.txt || fail "cannot date the files in $files"

focus "$main"
keys alt+n
reach_add_files_page

# Next with an empty list refuses to go on.
keys alt+n
wait_window '^Tolmerith$' $patience
box=$window
[ -n "$box" ] || fail "Next on the add-files page with an empty list showed no message box"
focus "$box"
keys Return
wait_window_gone '^Tolmerith$' $patience || fail "the empty-list message box did not close on Return"
pass "Next with an empty list shows a box captioned Tolmerith, closed by Return"

focus "$main"
open_chooser_at "$files"
# Quoted names choose several files of that folder at once.
xdotool type --delay 15 -- '"0.txt" "a.txt" "c.txt"' || fail "xdotool could not type into the chooser"
keys Return
wait_window_gone '^Open$' $patience || fail "the chooser did not close after choosing three files"
pass "the real chooser took three files by typed names"

# The fourth file comes as a file manager copies it: its URL on the X
# clipboard, pasted with Ctrl+V. The run below proves it was listed.
copy_files "$files/b.txt"
focus "$main"
keys ctrl+v

# A click on the top row selects it; Alt+R takes it off the list. The click
# waits for a fourth row to be drawn, so the pasted file is listed; the keys
# after it reach the window after the click does.
focus "$main"
shot_showing pasted.png text_in_cell "96x9+130+$((first_row_y + 3 * row_height))" ||
  fail "no fourth row shows a size: Ctrl+V did not list the copied file"
rm -f -- "$shots/pasted.png"
xdotool mousemove --window "$main" 60 95 click 1 || fail "xdotool could not click the list"
keys alt+r
shot_showing add-files.png picture_shows banner.bmp 473x64+0+0 ||
  fail "add-files.png does not show banner.bmp at 473x64+0+0 (${differing:-no measure} pixels differ)"

keys alt+n
wait_window '^Tolmerith$' $patience
box=$window
[ -n "$box" ] || fail "no message box for the read-only file during the erase run"
box_name=$(xprop -id "$box" -notype _NET_WM_NAME)
[ "$box_name" = '_NET_WM_NAME = "Tolmerith"' ] || fail "message box caption: expected \"Tolmerith\", got: $box_name"
[ ! -e "$files/a.txt" ] || fail "a.txt still exists when the run reached the read-only file"
[ ! -e "$files/b.txt" ] || fail "b.txt still exists when the run reached the read-only file"
import -silent -window "$main" "$work/during.png" || fail "could not take a picture during the run"
bar_filled_at "$work/during.png" 20 || fail "progress bar shows no progress after two of three files"
! bar_filled_at "$work/during.png" 440 || fail "progress bar already full while the third file is being refused"
! text_in_result_line "$work/during.png" || fail "the result line is shown before the run has finished"
pass "the read-only file gets a box captioned Tolmerith; the progress bar stands at two of three"

focus "$box"
keys Return
wait_window_gone '^Tolmerith$' $patience || fail "the erase failure box did not close on Return"

deadline=$((SECONDS + patience))
until import -silent -window "$main" "$work/after.png" && bar_filled_at "$work/after.png" 440 &&
  text_in_result_line "$work/after.png"; do
  [ $SECONDS -lt $deadline ] || fail "the run did not finish (full progress bar and a result line) within $patience s"
  sleep 0.2
done
[ ! -e "$files/a.txt" ] && [ ! -e "$files/b.txt" ] || fail "a writable file survived the run"
[ -f "$files/c.txt" ] || fail "the read-only file is gone"
[ "$(cat "$files/c.txt")" = "$kept" ] || fail "the read-only file lost its content: $(head -c 80 "$files/c.txt")"
[ "$(stat -c %a "$files/c.txt")" = 444 ] || fail "the read-only file's mode changed to $(stat -c %a "$files/c.txt")"
[ "$(cat "$files/0.txt" 2>/dev/null)" = "$spared" ] || fail "the file taken off the list was touched by the run"
[ "$(ls -A "$files" | tr '\n' ' ')" = "0.txt c.txt " ] || fail "unexpected files after the run: $(ls -A "$files")"
pass "run done: the two writable files are gone, the read-only one and the removed one keep every byte"

# The read-only file is listed where the process picture stands after a run
# without failure.
picture_gone() { ! picture_shows "$@"; }
shot_showing process.png picture_gone process.bmp 460x177+0+66 ||
  fail "process.png still shows process.bmp where the list of files not erased belongs"
shows_picture "$shots/process.png" banner.bmp 473x64+0+0

focus "$main"
keys alt+n
shot_showing finish.png picture_shows finish.bmp 475x318+0+0 ||
  fail "finish.png does not show finish.bmp at 475x318+0+0 (${differing:-no measure} pixels differ)"
pass "every page shows its pictures pixel for pixel, from the top-left corner"
keys alt+c
wait_exit $patience || fail "Alt+C (Close) on the finish page did not end the program within $patience s"
[ "$exit_status" -eq 0 ] || fail "after Close the program exited with status $exit_status, expected 0"
pass "Close on the finish page ends the program with status 0"

# --- Second start: Exit on the welcome page -------------------------------

start_program
wait_window "$title_pattern" $patience
main=$window
[ -n "$main" ] || fail "the second start showed no window titled \"$title\" within $patience s"
focus "$main"
keys alt+e
wait_exit $patience || fail "Alt+E (Exit) on the welcome page did not end the program within $patience s"
[ "$exit_status" -eq 0 ] || fail "after Exit the program exited with status $exit_status, expected 0"
pass "Exit on the welcome page ends the program with status 0"

# --- Third start: the system's scale at 2 ---------------------------------

QT_SCALE_FACTOR=2 start_program
wait_window "$title_pattern" $patience
main=$window
[ -n "$main" ] || fail "at scale 2 no window titled \"$title\" appeared within $patience s"
client_area "$main"
[ "$w" = $((2 * width)) ] && [ "$h" = $((2 * height)) ] ||
  fail "at scale 2 the client area is ${w}x${h}, expected $((2 * width))x$((2 * height))"
# Brought back to its own size, the enlarged welcome picture is still the picture.
shows_welcome_enlarged() { # window picture
  blur=$(convert "$1" -crop 950x636+0+0 +repage -resize 50% "$assets/welcome.bmp" \
    -crop 475x318+0+0 +repage -metric RMSE -compare -format '%[distortion]' info: 2>/dev/null)
  below "$blur" 0.05
}
shot_showing welcome@2x.png shows_welcome_enlarged ||
  fail "at scale 2 the welcome picture is not the picture enlarged (RMSE ${blur:-unmeasured})"
focus "$main"
keys alt+e
wait_exit $patience || fail "Alt+E at scale 2 did not end the program within $patience s"
[ "$exit_status" -eq 0 ] || fail "after Exit at scale 2 the program exited with status $exit_status, expected 0"
pass "at scale 2 the window doubles to ${w}x${h}, its picture enlarged, and Exit ends it with status 0"

# --- Fourth start: what a link's row says -----------------------------------

# A link to the read-only file, chosen with a plain file in the real chooser.
# Rows, by name: 0.txt, then link.txt.
ln -s c.txt "$files/link.txt" && touch -h -d "$listed_date" "$files/link.txt" || fail "cannot create a link in $files"
start_program
wait_window "$title_pattern" $patience
main=$window
[ -n "$main" ] || fail "the fourth start showed no window titled \"$title\" within $patience s"
focus "$main"
keys alt+n
reach_add_files_page
open_chooser_at "$files"
xdotool type --delay 15 -- '"link.txt" "0.txt"' || fail "xdotool could not type into the chooser"
keys Return
wait_window_gone '^Open$' $patience || fail "the chooser did not close after choosing a link and a file"
focus "$main"
file_row=$first_row_y
link_row=$((first_row_y + row_height))
# The rows' details are drawn with the rows; once the plain file's size is
# there, the picture holds both rows as drawn.
shot_showing add-files-link.png text_in_cell "96x9+130+$file_row" || fail "the plain file's row shows no size"
# A plain file's row has a size and a long type name; the link's has no size
# and a short type ("Link"): read through, it would show the file's.
text_in_cell "$shots/add-files-link.png" 40x9+290+$file_row || fail "the plain file's row shows no type name"
! text_in_cell "$shots/add-files-link.png" 96x9+130+$link_row || fail "the link's row shows a size"
text_in_cell "$shots/add-files-link.png" 20x9+240+$link_row || fail "the link's row shows no type"
! text_in_cell "$shots/add-files-link.png" 40x9+290+$link_row || fail "the link's row shows a long type name, not \"Link\""
[ "$(cat "$files/c.txt")" = "$kept" ] || fail "the file the link points to changed"
keys alt+e
wait_exit $patience || fail "Alt+E on the add-files page did not end the program within $patience s"
[ "$exit_status" -eq 0 ] || fail "after Exit on the add-files page the program exited with status $exit_status, expected 0"
pass "a link chosen in the chooser shows no size and a short type, a plain file its size and type name"

# The chooser's own memory of its last folder is the toolkit's, not the program's.
written=$(cd "$HOME" && find . -mindepth 1 ! -type d ! -path ./.config/QtProject.conf | sort)
[ -z "$written" ] || fail "the program wrote files of its own under the home folder: $written"
pass "nothing written under the home folder but the chooser's own settings"

echo "PASS: pictures in $shots (welcome.png add-files.png process.png finish.png welcome@2x.png add-files-link.png)"
