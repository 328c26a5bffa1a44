#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, as CTest's emulator: in the
# Wine prefix made once for the run, without Wine's own chatter.
#   wine-run.sh PROGRAM.exe ARGUMENTS...
set -euo pipefail
export WINEPREFIX=${MIRUBENA_WINEPREFIX:?the Wine prefix is made by tests/windows/wine-prefix.sh}
export WINEDEBUG=${WINEDEBUG:--all}
# wine64 itself: Debian's wine script would first complain that the 32-bit
# half is missing, which nothing here needs.
exec "$(command -v wine64 || command -v wine)" "$@"
