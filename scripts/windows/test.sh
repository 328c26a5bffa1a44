#!/usr/bin/env bash
# The Windows part of the test command: builds the program, its tests, the
# installer and the zip for 64-bit Windows with MinGW-w64, and runs the tests
# under Wine (build-windows/). Qt for Windows comes from the cache that
# scripts/windows/build-qt.sh fills, else from the team's prebuilt archive
# beside the clone (../shared/toolchains, its checksum checked before it is
# unpacked); with neither, it says so in one line and ends without failing,
# except under CI (CI set), where a missing Qt for Windows fails the run.
# Configures, builds and tests with the "windows" preset of CMakePresets.json.
#   scripts/windows/test.sh [SHARED_FOLDER]
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$here/scripts/windows/qt-location.sh"
shared=${1:-$here/../shared}
build=$here/build-windows

source "$here/scripts/qt-from-archive.sh"
find_qt "Windows" "$here/build-windows-qt" \
    "bash scripts/windows/build-qt.sh (about an hour)"

# A build folder made with another Qt starts afresh: CMake keeps the first
# toolchain it was given.
toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
if [ -f "$build/CMakeCache.txt" ] &&
    [ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")" != "$toolchain" ]; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
export MIRUBENA_QT_WINDOWS=$qt
cd "$here"
cmake --preset windows
cmake --build --preset windows
# Qt's offscreen platform for the test programs; the real-window run starts
# its own X server. No display for Wine in between (the preset's DISPLAY).
ctest --preset windows
