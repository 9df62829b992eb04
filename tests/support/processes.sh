# shellcheck shell=bash
# Sourced by the test scripts that signal or watch processes they started.
#
# A process id is handed to a new process as soon as its own process has
# ended and been reaped. Where pid_max is 32768 and each wine run starts
# dozens of processes, the ids come round within one test run, so an id
# noted earlier may by now name another test's process, one that began a
# moment ago. A signal sent by id alone would end that process (a wine runner
# ends on SIGTERM at once and without a word), and a check by id alone would
# take it for the program still running. So a process is known by its id
# together with its start time, noted when it started, and nothing is sent to
# an id whose start time has changed.

# Prints the start time of process $1 (clock ticks since boot); fails if it
# has ended, a zombie included.
start_time_of() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  # The name, in parentheses, may itself hold spaces and parentheses.
  read -ra fields <<<"${stat##*) }"
  [ "${fields[0]}" != Z ] || return 1
  echo "${fields[19]}"
}

# running PID START: true while the process noted as PID and START runs.
running() {
  [ -n "$1" ] && [ -n "$2" ] && [ "$(start_time_of "$1")" = "$2" ]
}

# signal_running SIGNAL PID START: sends SIGNAL to the noted process if it
# still runs; fails if it does not.
signal_running() {
  running "$2" "$3" && kill "-$1" "$2" 2>/dev/null
}
