#!/usr/bin/env bash
# Runs a Qt Test program of the Windows build under Wine, as CTest's
# emulator: in the Wine prefix made once for the run, without Wine's own
# chatter. Qt's log does not reach a pipe under Wine, so it goes to a file
# that is shown afterwards; the exit code is the test's own.
#   wine-run.sh PROGRAM.exe ARGUMENTS...
set -uo pipefail
export WINEPREFIX=${MIRUBENA_WINEPREFIX:?the Wine prefix is made by tests/windows/wine-prefix.sh}
export WINEDEBUG=${WINEDEBUG:--all}
program=$1
shift
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
wine "$program" -o "$(winepath -w "$log"),txt" "$@" 2> >(grep -v -e wine32 -e multiarch -e 'dpkg --add' -e 'apt-get install wine32' >&2)
status=$?
cat "$log"
exit $status
