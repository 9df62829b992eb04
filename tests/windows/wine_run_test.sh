#!/usr/bin/env bash
# The runner's verdict on a program that reported a pass: it passes only if
# the program then ended by itself with status 0. A fault in the program's
# exit, and wine itself ended by a signal after the pass was printed, both
# fail it, and the runner says which. And wine's own failure to start, with
# nothing of the program run, is the only failure the runner starts again.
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

# Lines of the runner's that start the program again.
restarts_in() {
  grep -c 'starting it again' "$1"
}

# check NAME STATUS EXPECTED_STATUS STARTS OUTPUT SAID: EXPECTED_STATUS is 0
# or "nonzero"; STARTS how many times the program was started; SAID what the
# output must hold, its parts separated by ";".
check() {
  local name=$1 status=$2 expected=$3 starts=$4 output=$5 said=$6 before=$failures part
  if [ "$expected" = 0 ] && [ "$status" -ne 0 ]; then
    fail "$name: the runner ended with $status, not 0"
  elif [ "$expected" = nonzero ] && [ "$status" -eq 0 ]; then
    fail "$name: the runner passed a program that did not end cleanly"
  fi
  [ "$(restarts_in "$output")" -eq $((starts - 1)) ] ||
    fail "$name: the runner started the program $(($(restarts_in "$output") + 1)) times, not $starts"
  IFS=';' read -ra said <<<"$said"
  for part in "${said[@]}"; do
    grep -qF -- "$part" "$output" || fail "$name: the output does not say \"$part\""
  done
  if [ "$failures" -eq "$before" ]; then
    echo "ok: $name (status $status)"
  else
    cat "$output" >&2
  fi
}

passed='[  PASSED  ] 1 test.'
# What wine prints when it cannot reserve its start-up addresses, before its
# thread has an id; and when its server does not come up.
no_address='err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018'
no_server='wine client error:0: for some mysterious reason, the wine server never started.'

# Each way of ending that needs no help from outside: the program's argument;
# how many starts of the stand-in for wine's loader fail ("-": wine's own
# loader); what the program printed before such a start failed; what wine
# said of it; then the runner's status, the starts and what the output says.
cases=(
  "pass|pass|-|||0|1|$passed"
  "fault-at-exit|fault-at-exit|-|||nonzero|1|$passed;ended with status 5"
  "wine fails to start once|pass|1||$no_address|0|2|$passed;starting it again (2 of 3);shared user data: c0000018"
  "wine's server fails to start once|pass|1||$no_server|0|2|$passed;starting it again (2 of 3);the wine server never started"
  "wine never starts|pass|9||$no_address|nonzero|3|failed to start $program 3 times;ended with status 1;$no_address"
  "a start fails after program output|pass|9|out|$no_address|nonzero|1|ended with status 1;$no_address"
  "a start fails after the program complained|pass|9|err|$no_address|nonzero|1|the program's own complaint;ended with status 1"
  "a silent failure|pass|9|||nonzero|1|ended with status 1;wine printed nothing of its own"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name how failing printed says expected starts said <<<"$row"
  log="$work/${name// /-}.log"
  if [ "$failing" = - ]; then
    bash "$here/wine_run.sh" --cache-dir "$cache_dir" "$program" "$how" </dev/null >"$log" 2>&1
  else
    rm -f "$work/starts"
    WINE_RUN_LOADER="$here/wine_start_fails.sh" STARTS_FILE="$work/starts" FAILING_STARTS=$failing \
      PRINTED_FIRST=$printed WINE_SAYS=$says \
      bash "$here/wine_run.sh" --cache-dir "$cache_dir" "$program" "$how" </dev/null >"$log" 2>&1
  fi
  check "$name" $? "$expected" "$starts" "$log" "$said"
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
check killed "$status" nonzero 1 "$work/killed.log" "$passed;wine was ended by SIGKILL"

[ "$failures" -eq 0 ] || exit 1
