#!/bin/bash
# Start-up of the program against a bare Qt window showing Japanese text
# (CPU time until shown and idle, resident memory then; see
# startup_probe.cpp).
#
#   bench/startup.sh BUILD_DIR [RUNS]
#
# Runs offscreen by default; STARTUP_PLATFORM=xcb runs both under Xvfb.
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-11}
bin=$(cd "$build" && pwd)/bin
for binary in mirubena mirubena_bare_window mirubena_startup_probe; do
    [ -x "$bin/$binary" ] || { echo "missing $bin/$binary (build the bench target)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

if [ "${STARTUP_PLATFORM:-offscreen}" = xcb ]; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    while [ ! -s "$work/display" ]; do sleep 0.05; done
    export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
else
    export QT_QPA_PLATFORM=offscreen
fi
# A fresh home, so no one's settings or caches take part.
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
cd "$work"
echo "platform: $QT_QPA_PLATFORM; peer: a bare Qt window showing Japanese text; program: mirubena"
"$bin/mirubena_startup_probe" "$runs" "$bin/mirubena_bare_window" "$bin/mirubena"
