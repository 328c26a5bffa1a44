#!/usr/bin/env bash
# Runs a Qt Test program of the Windows build under Wine, as CTest's
# emulator: in the Wine prefix made once for the run, without Wine's own
# chatter. Qt's log does not reach a pipe under Wine, so it goes to a file
# that is shown afterwards; the exit code is the test's own.
# Qt Test writes its first line before any test runs, so an empty log means
# the program never got as far as its tests (Wine failed to start it): that
# start is tried once more, and said so, rather than failing a test that
# never ran.
#   wine-run.sh PROGRAM.exe ARGUMENTS...
set -uo pipefail
export WINEPREFIX=${MIRUBENA_WINEPREFIX:?the Wine prefix is made by tests/windows/wine-prefix.sh}
export WINEDEBUG=${WINEDEBUG:--all}
program=$1
shift
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
run() {
    : >"$log"
    wine "$program" -o "$(winepath -w "$log"),txt" "$@" 2> >(grep -v -e wine32 -e multiarch -e 'dpkg --add' -e 'apt-get install wine32' >&2)
}
run "$@"
status=$?
if [ "$status" -ne 0 ] && [ ! -s "$log" ]; then
    echo "wine-run: $(basename "$program") ended with status $status before its first test; started once more"
    sleep 2
    run "$@"
    status=$?
    [ -s "$log" ] || echo "wine-run: $(basename "$program") ended with status $status before its first test again"
fi
cat "$log"
exit $status
