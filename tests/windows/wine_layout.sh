# shellcheck shell=bash
# Sourced by the scripts that start wine: they start it with the process's
# address space laid out the same way every time.
#
# Wine puts parts of the Windows address space at fixed addresses as it
# starts, the shared user data at 0x7ffe0000 first of all. Debian's wine64 is
# linked at 0x7d000000, and with the layout randomised its heap begins
# anywhere in the gigabyte after it; now and then the heap lies on that
# address, and wine ends before any of the program's code runs ("failed to map
# the shared user data: c0000018"). Without randomisation the heap begins
# right after wine64, far below, at every start. The setting is the process's
# personality, which every process it starts inherits: wine's loader, its
# server, and the programs those start.

# fixed_layout SCRIPT [ARGUMENTS...]: runs SCRIPT (the calling script itself)
# again from its start, in the same process, without address randomisation.
# Returns where it is already off, or where the host refuses it (a container's
# seccomp profile may refuse the personality call); then layout_note says why
# the layout stays random, for the script to show where it reports a failure.
layout_note=
fixed_layout() {
  local script=$1 personality
  shift
  personality=$(cat /proc/self/personality 2>/dev/null) || personality=0
  # ADDR_NO_RANDOMIZE is 0x0040000.
  (((0x$personality & 0x0040000) != 0)) && return 0
  [ "$(cat /proc/sys/kernel/randomize_va_space 2>/dev/null)" = 0 ] && return 0
  if layout_note=$(setarch "$(uname -m)" -R true 2>&1); then
    exec setarch "$(uname -m)" -R "$BASH" "$script" "$@"
  fi
  layout_note="the address space stays randomised: setarch -R failed${layout_note:+ ($layout_note)}"
}
