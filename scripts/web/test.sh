#!/usr/bin/env bash
# The browser part of the test command: builds the program for WebAssembly
# (build-web/), assembles the site (build-web/site/: the page, the loader,
# the .js, the .wasm and the cut font) and drives it in Debian's headless
# Chromium over the DevTools protocol (tests/web/). Qt for the browser comes
# from the cache the recipe fills (build-qt-wasm.sh beside the team's archive,
# installed into $qt_cache), else from the team's prebuilt archive beside the
# clone (../shared/toolchains, its checksum checked before it is unpacked);
# with neither, it says so in one line and ends without failing, except
# under CI (CI set), where a missing Qt for the browser fails the run.
# Configures, builds and runs the core's tests (under node) with the "web"
# preset of CMakePresets.json.
#   scripts/web/test.sh [SHARED_FOLDER]
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$here/scripts/web/qt-location.sh"
shared=${1:-$here/../shared}
build=$here/build-web
unpacked=$here/build-web-qt

source "$here/scripts/qt-from-archive.sh"
find_qt "the browser" "$unpacked" \
    "the recipe build-qt-wasm.sh (about 15 minutes), installed as $qt_cache/$qt_name"

# Qt's wasm CMake code asks an emsdk for emscripten: the shim inside the tree
# names Debian's. Debian's emscripten takes acorn from /usr/share/nodejs.
export EMSDK=$qt/emsdk-debian EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# A build folder made with another Qt starts afresh: CMake keeps the first
# toolchain it was given.
toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
if [ -f "$build/CMakeCache.txt" ] &&
    [ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")" != "$toolchain" ]; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
export MIRUBENA_QT_WEB=$qt
cd "$here"
cmake --preset web
cmake --build --preset web

# The site in the browser: loading, the picture picker, a whole measurement,
# the stored and downloaded data file, a reload, the printout as a PDF
# (Debian's python3-websocket).
/usr/bin/python3 "$here/tests/web/site_test.py" "$build/site" "$build"

# The core's tests as WebAssembly under node (one program holds them all),
# and a smoke run of the hot paths' wasm timing program.
ctest --preset web
# Beside the native build where there is one (the test command has made it):
# a quick run that shows both work; scripts/web/hot-paths.sh alone measures.
if [ -f "$here/build/bin/mirubena_hot_paths" ]; then
    bash "$here/scripts/web/hot-paths.sh" --quick "$here/build" "$build"
else
    echo "No native build in $here/build: the hot paths' wasm / native run is left out"
fi
