#!/usr/bin/env bash
# The test scripts' way of knowing their processes (processes.sh): a process
# that is given the id of an ended one is neither taken for it nor signalled
# in its place. The id is handed on at will in a pid namespace of the test's
# own, which only root may make.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --inside ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: only root can hand a process id on at will"
    exit 77
  fi
  exec unshare --pid --fork --mount-proc bash "$here/processes_test.sh" --inside
fi

. "$here/processes.sh"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A noted process is seen while it runs and takes the signal.
sleep 600 &
live=$!
live_start=$(start_time_of "$live")
running "$live" "$live_start" || fail "a running process is not seen running"
signal_running TERM "$live" "$live_start" || fail "the signal did not reach a running process"
wait "$live"
[ $? -eq 143 ] || fail "the running process did not end by the signal"
running "$live" "$live_start" && fail "an ended process is seen running"
signal_running TERM "$live" "$live_start" && fail "a signal was sent to an ended process"
echo "ok: a running process is seen and signalled, an ended one neither"

# The program ends, and its id goes to a process started later: that of
# another test, say. Start times count in hundredths of a second: the
# newcomer comes once a process started now has a later one than the
# program, as it always has when ids come round.
sleep 600 &
program=$!
program_start=$(start_time_of "$program")
kill "$program"
wait "$program"
until [ "$(start_time_of "$BASHPID")" != "$program_start" ]; do :; done
echo $((program - 1)) >/proc/sys/kernel/ns_last_pid
sleep 600 &
newcomer=$!
[ "$newcomer" -eq "$program" ] || fail "the id was not handed on ($newcomer, not $program)"
running "$program" "$program_start" && fail "the process that took the program's id is taken for the program"
signal_running TERM "$program" "$program_start" && fail "the process that took the program's id was signalled"
kill -0 "$newcomer" 2>/dev/null || fail "the process that took the program's id has ended"
kill "$newcomer"
echo "ok: the process that took an ended program's id is neither taken for it nor signalled"

# A process that has ended but whose parent has not reaped it has ended:
# its parent here is a sleep, which never reaps.
said=$(mktemp)
bash -c 'sleep 600 & echo $! && exec sleep 600' >"$said" &
parent=$!
until [ -s "$said" ]; do sleep 0.01; done
unreaped=$(cat "$said")
rm -f -- "$said"
unreaped_start=$(start_time_of "$unreaped")
running "$unreaped" "$unreaped_start" || fail "a running process is not seen running"
kill "$unreaped"
until [ "$(cut -d ' ' -f 3 "/proc/$unreaped/stat")" = Z ]; do sleep 0.01; done
running "$unreaped" "$unreaped_start" && fail "an ended process its parent has not reaped is seen running"
kill "$parent"
echo "ok: an ended process its parent has not reaped has ended"
