#!/usr/bin/env bash
# The core's hot paths (fills, counts, outline correction) in WebAssembly
# under node beside the same source built for the desktop, in one run, the
# two taking turns: prints each path's time in both and wasm / native.
#   scripts/web/hot-paths.sh [--quick] [NATIVE_BUILD] [WEB_BUILD]
# --quick only checks that both run (the test command's smoke run): its
# figures are too short to mean anything. A measured figure, never a pass or
# fail on time.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
quick=()
if [ "${1:-}" = --quick ]; then
    quick=(--quick)
    shift
fi
native=${1:-$here/build}/bin/mirubena_hot_paths
web=${2:-$here/build-web}/bin/mirubena_hot_paths.js
for program in "$native" "$web"; do
    if [ ! -f "$program" ]; then
        echo "No $program: build the normal and the web build first (scripts/test.sh does both)"
        exit 1
    fi
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Rounds of native then wasm, so a busy moment of the machine falls on both;
# each path's figure is the best of its rounds.
rounds=3
[ ${#quick[@]} -gt 0 ] && rounds=1
for round in $(seq "$rounds"); do
    "$native" "${quick[@]}" >>"$out/native"
    node "$here/tests/web/run-wasm.js" "$web" "${quick[@]}" >>"$out/wasm"
done

python3 - "$out/native" "$out/wasm" "${quick[@]}" <<'PY'
import platform, sys

def best(path):
    times = {}
    for line in open(path):
        name, us = line.split()
        times[name] = min(float(us), times.get(name, float("inf")))
    return times

native, wasm = best(sys.argv[1]), best(sys.argv[2])
if set(native) != set(wasm) or not native:
    sys.exit(f"The two builds timed different paths: {sorted(native)} and {sorted(wasm)}")
cpu = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), platform.machine())
print(f"Hot paths, wasm (node) / native, {cpu}" + (" (quick: a smoke run, not a measurement)" if len(sys.argv) > 3 else ""))
print(f"{'path':28} {'native µs':>10} {'wasm µs':>10} {'ratio':>6}")
for name in native:
    print(f"{name:28} {native[name]:10.1f} {wasm[name]:10.1f} {wasm[name] / native[name]:6.2f}")
PY
