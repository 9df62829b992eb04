#!/usr/bin/env bash
# The runner's verdict on a program that reported a pass: it passes only if
# the program then ended by itself with status 0. A fault in the program's
# exit, and wine itself ended by a signal after the pass was printed, both
# fail it, and the runner says which.
#
# Usage: wine_run_test.sh EXIT_AFTER_PASS.exe CACHE_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
cache_dir=$2
# shellcheck source=../support/processes.sh
. "$here/../support/processes.sh"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT

# check NAME STATUS EXPECTED_STATUS OUTPUT SAID: EXPECTED_STATUS is 0 or
# "nonzero"; SAID is what the runner must have written, "" for nothing.
check() {
  local name=$1 status=$2 expected=$3 output=$4 said=$5 before=$failures
  grep -q 'PASSED' "$output" || fail "$name: the program's report of a pass did not come through"
  if [ "$expected" = 0 ] && [ "$status" -ne 0 ]; then
    fail "$name: the runner ended with $status, not 0"
  elif [ "$expected" = nonzero ] && [ "$status" -eq 0 ]; then
    fail "$name: the runner passed a program that did not end cleanly"
  fi
  if [ -n "$said" ] && ! grep -qF "$said" "$output"; then
    fail "$name: the runner did not say \"$said\""
  fi
  [ "$failures" -eq "$before" ] && echo "ok: $name (status $status)"
}

# The program, then the runner's status, for each way of ending that needs no
# help from outside.
cases=(
  "pass|0|"
  "fault-at-exit|nonzero|ended with status"
)
for row in "${cases[@]}"; do
  IFS='|' read -r how expected said <<<"$row"
  bash "$here/wine_run.sh" --cache-dir "$cache_dir" "$program" "$how" </dev/null >"$work/$how.log" 2>&1
  check "$how" $? "$expected" "$work/$how.log" "$said"
done

# wine itself ended by a signal once the pass is printed, as a crash of wine's
# own process would end it. The program waits on its standard input, which is
# held open here until wine is gone.
mkfifo "$work/input"
bash "$here/wine_run.sh" --cache-dir "$cache_dir" "$program" wait <"$work/input" >"$work/killed.log" 2>&1 &
runner=$!
exec 5>"$work/input"

# The wine process of the program: a descendant of the runner whose
# executable is one of wine's.
wine_process_of() {
  local parent=$1 pid ppid children=()
  while read -r pid ppid; do
    [ "$ppid" = "$parent" ] && children+=("$pid")
  done < <(ps -e -o pid= -o ppid=)
  for pid in "${children[@]}"; do
    case "$(readlink "/proc/$pid/exe" 2>/dev/null)" in
      /usr/lib/wine/*)
        echo "$pid"
        return 0
        ;;
    esac
    wine_process_of "$pid" && return 0
  done
  return 1
}

# The ctest timeout guards a hang; the loop ends with the runner too.
until grep -q 'PASSED' "$work/killed.log"; do
  kill -0 "$runner" 2>/dev/null || break
  sleep 0.1
done
if wine=$(wine_process_of "$runner") && wine_start=$(start_time_of "$wine"); then
  signal_running KILL "$wine" "$wine_start"
else
  fail "killed: no wine process of the program was found"
fi
# The input closes so that the program, had it escaped the signal, ends
# rather than hangs.
exec 5>&-
wait "$runner"
status=$?
check killed "$status" nonzero "$work/killed.log" "wine was ended by SIGKILL"

[ "$failures" -eq 0 ] || exit 1
