#!/usr/bin/env bash
# Stands in for wine's loader in wine_run_test.sh (the runner's
# WINE_RUN_LOADER). Its first FAILING_STARTS starts end as wine's does when it
# cannot start: status 1, and WINE_SAYS (if any) on the standard error. Where
# PRINTED_FIRST is "out" or "err", the program printed a line there before
# that, as when a process it started fails so. Later starts are wine64's own.
# STARTS_FILE counts the starts across the runner's attempts.
#
# Usage: wine_start_fails.sh PROGRAM.exe [ARGUMENTS...]
set -u
count=$(($(cat "$STARTS_FILE" 2>/dev/null || echo 0) + 1))
echo "$count" >"$STARTS_FILE"
if [ "$count" -gt "$FAILING_STARTS" ]; then
  exec /usr/lib/wine/wine64 "$@"
fi
case "${PRINTED_FIRST:-}" in
  out) echo "[ RUN      ] Started.AnotherProcess" ;;
  err) echo "the program's own complaint" >&2 ;;
esac
[ -z "${WINE_SAYS:-}" ] || echo "$WINE_SAYS" >&2
exit 1
