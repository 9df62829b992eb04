#!/usr/bin/env bash
# The 64-bit installer under wine64, in a prefix and an X server of the
# test's own: msiexec installs it silently; the program, the licence, the
# shortcuts, the uninstall entry with its icon and the menu entry on files
# are where Windows keeps them; the program started through Send to with two
# files lists both; the menu's command, started once per file in quick
# succession as Explorer starts it, gathers every file in one window, while a
# window on another page is left alone; the menu entry's name, the Send to
# name and the shortcuts' tooltips, read as the shell reads them, are the
# catalogue's in German and Japanese and English in C; msiexec removes it
# all, leaving the prefix's files as they were and no trace of the product in
# the registry.
#   msi_test.sh INSTALLER.msi PROGRAM.exe SHELL_START.exe CATALOGUE_FOLDER
set -uo pipefail
msi=$(realpath -e -- "$1") || exit 2
built_program=$(realpath -e -- "$2") || exit 2
shell_start_exe=$(realpath -e -- "$3") || exit 2
catalogues=$(realpath -e -- "$4") || exit 2
# The session helpers start programs of their own only through this name.
program=$built_program
. "$(dirname "$0")/../e2e/windows/wine_session.sh"

title='Brisvane  v1.02'
trap 'end_wine_session' EXIT
trap 'exit 130' INT TERM

command -v msiinfo >/dev/null || fail "msiinfo is not installed (the msitools package)"
msi_property() {
  msiinfo export "$msi" Property | awk -F'\t' -v name="$1" '$1 == name { print $2 }' | tr -d '\r'
}
# How the system's installer names a product in its registry keys: each part
# of the code reversed, the last two parts byte by byte.
packed() {
  sed -E 's/[{}-]//g' <<<"$1" |
    awk '{ r = ""; split("8 4 4 2 2 2 2 2 2 2 2", w, " "); p = 1
           for (i = 1; i <= 11; i++) { part = substr($0, p, w[i]); p += w[i]; s = ""
             for (j = length(part); j > 0; j--) s = s substr(part, j, 1); r = r s }
           print r }'
}
product_code=$(msi_property ProductCode)
upgrade_code=$(msi_property UpgradeCode)
for code in "$product_code" "$upgrade_code"; do
  [[ $code =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "the installer's codes are '$product_code' and '$upgrade_code'"
done

start_wine_session

drive_c="$WINEPREFIX/drive_c"
# Wine names the Windows user after the Unix one.
profile="$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows"
# The Windows path of a file of the prefix's drive C:. The shell opens a
# shortcut there, where through Z: it never returns.
drive_c_path() {
  local inside=${1#"$drive_c"}
  printf 'C:%s\n' "${inside//\//\\}"
}
wine_in() { # Windows program with arguments, run to its end
  timeout "$wine_patience" "$wine" "$@" </dev/null 2>>"$work/wine.log"
}
# The prefix's files and registry, for comparing before and after.
snapshot() {
  # The system's installer keeps its cache folder, as on every Windows; what
  # it holds is compared.
  (cd "$drive_c" && find . ! -path ./windows/Installer -printf '%y %p\n' | sort) >"$work/$1.files"
  # Where programs and installers write; the rest holds wine's own counters
  # and devices, which change as programs start.
  local hive
  for hive in HKLM HKCU; do
    wine_in reg export "$hive\\Software" "Z:${work//\//\\}\\$1.$hive.reg" /y >/dev/null ||
      fail "could not export $hive\\Software"
    iconv -f UTF-16 -t UTF-8 "$work/$1.$hive.reg" | tr -d '\r' >"$work/$1.$hive.txt"
  done
}
reg_value() { # key, value name (empty: the default value)
  local switch=(/v "$2")
  [ -n "$2" ] || switch=(/ve)
  wine_in reg query "$1" "${switch[@]}" | tr -d '\r' |
    awk '/^    / && match($0, /    REG_[A-Z_]+    /) { print substr($0, RSTART + RLENGTH); exit }'
}
# Number of visible top-level windows titled as the program's.
window_count() {
  rb list | awk -F'\t' -v t="$title" '$5 == t' | wc -l
}
# The file list's view (the window's first list view; the second lists what
# a run did not erase): its handle and entry count.
file_list() {
  field listview | head -n 1
}
# The list's paths, one a line, and whether the list is on show.
list_paths() {
  unescape "$(field item "$(file_list | cut -f1)" | cut -f4)"
}
list_shown() {
  [ "$(field control "$(file_list | cut -f1)" | cut -f3)" = 1 ]
}
# Whether the window read last lists $1 entries.
lists_entries() {
  [ "$(file_list | cut -f2)" = "$1" ]
}
# Waits up to a minute for the window to list $1 entries.
wait_listed() {
  read_window_until "$title" 60 lists_entries "$1" ||
    fail "the window lists $(file_list | cut -f2) files, not $1: $(list_paths)"
}
# Runs the helper with its arguments. Its output goes through a file: the
# programs it starts inherit its descriptors and would hold a pipe open.
shell_start() {
  timeout 180 "$wine" "$shell_start_exe" "$@" </dev/null >"$work/shell_start.out" 2>"$work/shell_start.err"
}
close_all() {
  shell_start close "$title" || fail "could not close the windows: $(cat "$work/shell_start.err")"
  [ "$(window_count)" = 0 ] || fail "a window is still open after its program ended"
}

# --- Install -----------------------------------------------------------------

snapshot before
msi_windows=$(windows_path "$msi")
wine_in msiexec /i "$msi_windows" /qn || fail "msiexec /i ended with status $?"
pass "msiexec /i /qn installs $(basename "$msi")"

installed="$drive_c/Program Files/Tolmerith"
cmp -s "$installed/tolmerith.exe" "$built_program" || fail "Program Files\\Tolmerith\\tolmerith.exe is not the program built"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$installed/LICENSE.txt" || fail "no licence in Program Files\\Tolmerith"
[ "$(find "$installed" -mindepth 1 | wc -l)" = 2 ] || fail "Program Files\\Tolmerith holds: $(ls "$installed")"
pass "Program Files\\Tolmerith holds the program and the licence"

# Windows puts the shortcuts of a per-machine product in the Start menu of
# all users; Wine's installer puts them in the installing user's.
start_menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" "$profile/Start Menu/Programs")
start_link=
for menu in "${start_menus[@]}"; do
  [ -f "$menu/Tolmerith.lnk" ] && start_link=$menu/Tolmerith.lnk
done
[ -n "$start_link" ] || fail "no Start menu shortcut Tolmerith.lnk"
send_to="$profile/SendTo/Tolmerith (erase).lnk"
[ -f "$send_to" ] || fail "no Send to shortcut \"Tolmerith (erase)\""
pass "Start menu shortcut \"Tolmerith\" and Send to entry \"Tolmerith (erase)\""

uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code"
for expected in 'DisplayName=Tolmerith' 'DisplayVersion=1.02' 'Publisher=Tolmerith developers' \
  "UninstallString=MsiExec.exe /X$product_code"; do
  actual=$(reg_value "$uninstall_key" "${expected%%=*}")
  [ "$actual" = "${expected#*=}" ] || fail "the uninstall entry's ${expected%%=*} is '$actual', not '${expected#*=}'"
done
icon=$(reg_value "HKLM\\Software\\Classes\\Installer\\Products\\$(packed "$product_code")" ProductIcon)
icon_unix="$drive_c/${icon#C:\\}"
[ -s "${icon_unix//\\//}" ] || fail "the product's icon '$icon' is not there"
pass "uninstall entry: Tolmerith 1.02 by Tolmerith developers, its icon, MsiExec /X"

for class in '*' Directory; do
  menu_key="HKLM\\Software\\Classes\\$class\\shell\\Tolmerith"
  [ "$(reg_value "$menu_key" '')" = 'Erase with Tolmerith' ] || fail "the menu entry of $class reads '$(reg_value "$menu_key" '')'"
  [ "$(reg_value "$menu_key\\command" '')" = '"C:\Program Files\Tolmerith\tolmerith.exe" "%1"' ] ||
    fail "the menu's command on $class is '$(reg_value "$menu_key\\command" '')'"
done
pass "\"Erase with Tolmerith\" on every file and every folder, for all users"

# --- The shell's texts in the user's language --------------------------------

# Explorer shows a verb's MUIVerb, an indirect string naming a text of the
# program's string tables, in the user's display language; Windows Installer
# names the Send to entry and the shortcuts' tooltips the same way, from the
# Shortcut table's resource columns. Each is read back as the shell reads it,
# in languages with a catalogue and in C, where English stays word for word.
program_windows='C:\Program Files\Tolmerith\tolmerith.exe'
# The indirect string a shortcut's resource columns make (key, Display or
# Description); nothing unless they name a text of the program.
shortcut_text() {
  msiinfo export "$msi" Shortcut | tr -d '\r' | program=$program_windows awk -F'\t' -v key="$1" -v column="$2" '
    NR == 1 { for (i = 1; i <= NF; i++) at[$i] = i }
    NR > 3 && $1 == key && $at[column "ResourceDLL"] == "[#tolmerith.exe]" && $at[column "ResourceId"] ~ /^[0-9]+$/ {
      print "@" ENVIRON["program"] ",-" $at[column "ResourceId"] }'
}
# What the shell reads, where from, and its English text.
shell_texts=(
  "verb on files|$(reg_value 'HKLM\Software\Classes\*\shell\Tolmerith' MUIVerb)|Erase with Tolmerith"
  "verb on folders|$(reg_value 'HKLM\Software\Classes\Directory\shell\Tolmerith' MUIVerb)|Erase with Tolmerith"
  "Start menu tooltip|$(shortcut_text StartMenuShortcut Description)|Erase the files you choose"
  "Send to name|$(shortcut_text SendToShortcut Display)|Tolmerith (erase)"
  "Send to tooltip|$(shortcut_text SendToShortcut Description)|Erase these files with Tolmerith"
)
for entry in "${shell_texts[@]}"; do
  IFS='|' read -r what from _ <<<"$entry"
  [[ $from =~ ^@"$program_windows",-[0-9]+$ ]] || fail "the $what is '$from', not a text of the installed program"
done
# The user's language and the catalogue it chooses (none: English).
for language_case in 'de_DE.UTF-8 de' 'ja_JP.UTF-8 ja' 'C'; do
  read -r language catalogue <<<"$language_case"
  [ "$language" = C ] || locale -a | grep -qix "${language%.UTF-8}\.utf-\?8" ||
    fail "the locale $language is not generated"
  indirect=() expected=
  for entry in "${shell_texts[@]}"; do
    IFS='|' read -r what from source <<<"$entry"
    indirect+=("$from")
    text=$source
    if [ -n "$catalogue" ]; then
      text=$(python3 "$(dirname "$0")/../e2e/windows/catalogue_text.py" "$catalogues/tolmerith_$catalogue.ts" \
        Shell "$source") || fail "cannot read the catalogue $catalogue"
    fi
    expected+="$what: $text"$'\n'
  done
  LANG=$language LC_ALL=$language shell_start text "${indirect[@]}" ||
    fail "the shell's texts could not be read in $language: $(cat "$work/shell_start.err")"
  read_back=
  index=0
  while IFS= read -r text; do
    read_back+="${shell_texts[index++]%%|*}: $text"$'\n'
  done < <(tr -d '\r' <"$work/shell_start.out")
  [ "$read_back" = "$expected" ] || fail "in $language the shell reads:"$'\n'"${read_back}not:"$'\n'"$expected"
  pass "in $language the shell reads \"$(sed -n '1s/^[^:]*: //p' <<<"$expected")\" and the shortcuts' texts from the program"
done

# --- Send to -----------------------------------------------------------------

files="$work/files"
mkdir "$files"
names=("two words.txt" "l'été, 中文.txt" "a,b.txt" "O'Brien.txt" "Ελληνικά.txt")
for name in "${names[@]}"; do echo "$name" >"$files/$name"; done
folder=$(windows_path "$files")
expected_list() { # names: their Windows paths in byte order, as the lists are compared
  local name
  for name; do printf '%s\\%s\n' "$folder" "$name"; done | LC_ALL=C sort
}

shell_start sendto "$(drive_c_path "$send_to")" "$folder\\${names[0]}" "$folder\\${names[1]}" ||
  fail "Send to could not start the program: $(cat "$work/shell_start.err")"
wait_title "$title" 60 || fail "no window after Send to"
wait_listed 2
list_shown || fail "the window is not on the add-files page after Send to"
[ "$(list_paths | LC_ALL=C sort)" = "$(expected_list "${names[@]:0:2}")" ] || fail "Send to lists: $(list_paths)"
pass "Send to with two files (one non-ASCII) opens on the add-files page listing both"
close_all

# --- The menu on files, several at once ---------------------------------------

paths=()
for name in "${names[@]}"; do paths+=("$folder\\$name"); done
shell_start verb Tolmerith "${paths[@]}" ||
  fail "the menu's command could not be started: $(cat "$work/shell_start.err")"
running=$(tr -d '\r' <"$work/shell_start.out")
[ "$running" = 1 ] || fail "$running of the ${#names[@]} starts still run; one window should hold every file"
wait_title "$title" 60 || fail "no window after the menu's command"
wait_listed "${#names[@]}"
[ "$(window_count)" = 1 ] || fail "$(window_count) windows are open after the menu's command"
[ "$(list_paths | LC_ALL=C sort)" = "$(expected_list "${names[@]}")" ] || fail "the window lists: $(list_paths)"
pass "the menu's command started once for each of ${#names[@]} files lists them all in one window"
close_all

# A folder among the selection stands for every file under it.
tree="$work/tree"
mkdir -p "$tree/inner folder"
echo one >"$tree/one.txt"
echo two >"$tree/inner folder/two.txt"
tree_windows=$(windows_path "$tree")
shell_start verb Tolmerith "$tree_windows" "$folder\\${names[0]}" ||
  fail "the menu's command could not be started on a folder: $(cat "$work/shell_start.err")"
wait_title "$title" 60 || fail "no window after the menu's command on a folder"
wait_listed 3
[ "$(window_count)" = 1 ] || fail "$(window_count) windows are open after the menu's command on a folder and a file"
expected=$(printf '%s\n' "$tree_windows\\inner folder\\two.txt" "$tree_windows\\one.txt" "$folder\\${names[0]}" | LC_ALL=C sort)
[ "$(list_paths | LC_ALL=C sort)" = "$expected" ] || fail "the menu on a folder and a file lists: $(list_paths)"
pass "the menu's command on a folder and a file lists the folder's files and the file in one window"
close_all

shell_start sendto "$(drive_c_path "$send_to")" "$tree_windows" ||
  fail "Send to could not start the program on a folder: $(cat "$work/shell_start.err")"
wait_title "$title" 60 || fail "no window after Send to on a folder"
wait_listed 2
expected=$(printf '%s\n' "$tree_windows\\inner folder\\two.txt" "$tree_windows\\one.txt" | LC_ALL=C sort)
[ "$(list_paths | LC_ALL=C sort)" = "$expected" ] || fail "Send to on a folder lists: $(list_paths)"
pass "Send to on a folder lists the files under it"
close_all

# A window that is not on the add-files page keeps to itself: the next start
# opens its own.
shell_start sendto "$(drive_c_path "$start_link")" ||
  fail "the Start menu shortcut could not start the program: $(cat "$work/shell_start.err")"
wait_title "$title" 60 || fail "no window from the Start menu shortcut"
list_shown && fail "the program started from the Start menu is not on the welcome page"
shell_start verb Tolmerith "${paths[0]}" ||
  fail "the menu's command could not be started: $(cat "$work/shell_start.err")"
deadline=$((SECONDS + 60))
until [ "$(window_count)" = 2 ]; do
  [ $SECONDS -lt $deadline ] || fail "$(window_count) windows, not 2, with one on the welcome page"
  sleep 0.2
done
pass "with the open window on the welcome page, a start with a file opens a window of its own"
close_all

# --- Uninstall ---------------------------------------------------------------

wine_in msiexec /x "$msi_windows" /qn || fail "msiexec /x ended with status $?"
snapshot after
# Wine's services add keys and values of their own as programs start (network
# cards, counters), so the registry is searched rather than compared: no
# name, code or path of the product is left, and the keys of every file's
# menu are as they were.
diff -U0 "$work/before.files" "$work/after.files" >&2 || fail "files are left after the uninstall"
for trace in Tolmerith "${product_code//[\{\}]/}" "$(packed "$product_code")" "$(packed "$upgrade_code")"; do
  grep -iF -- "$trace" "$work/after.HKLM.txt" "$work/after.HKCU.txt" >&2 && fail "'$trace' is left in the registry"
done
classes_of() { # snapshot name, class
  key="[HKEY_LOCAL_MACHINE\\Software\\Classes\\$2" awk '/^\[/ {
    keep = index($0, ENVIRON["key"] "]") == 1 || index($0, ENVIRON["key"] "\\") == 1 } keep' "$work/$1.HKLM.txt"
}
for class in '*' Directory; do
  [ "$(classes_of before "$class")" = "$(classes_of after "$class")" ] ||
    fail "the keys of HKLM\\Software\\Classes\\$class changed: $(classes_of after "$class")"
done
pass "msiexec /x /qn leaves the files as they were and no key or value of the product"
