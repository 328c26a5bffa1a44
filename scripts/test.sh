#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest:
# the normal build (the benchmarks included, with a quick smoke run of them), the same build under AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer, a short run of each libFuzzer target, and the Windows build (program, tests, installer
# and zip) with its tests under Wine.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh" --test

export MIRUBENA_REQUIRE_PRINTER=1

# Two tests at a time; the real-window tests, the tests that watch time pass,
# the printer and the packages keep to themselves (RUN_SERIAL, RESOURCE_LOCK).
echo "== Build and tests"
cmake -S "$here" -B "$here/build" -G Ninja -DBUILD_TESTING=ON
cmake --build "$here/build"
ctest --test-dir "$here/build" --output-on-failure -j2

echo "== Build and tests under the sanitizers"
cmake -S "$here" -B "$here/build-asan" -G Ninja -DBUILD_TESTING=ON -DMIRUBENA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build "$here/build-asan"
ctest --test-dir "$here/build-asan" --output-on-failure -j2

echo "== Fuzzing, briefly"
cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DMIRUBENA_FUZZ=ON
cmake --build "$here/build-fuzz" --target fuzz_datafile fuzz_fieldtext fuzz_picture fuzz_jpegscans
ctest --test-dir "$here/build-fuzz" --output-on-failure

echo "== The Windows program, its tests under Wine, its installer and zip"
bash "$here/scripts/windows/test.sh"
