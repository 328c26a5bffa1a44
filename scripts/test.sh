#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test
# through CTest, one preset of CMakePresets.json at a time: the normal build
# (the benchmarks included, with a quick smoke run of them), the same build
# under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, a short
# run of each libFuzzer target, and the Windows build (program, tests,
# installer and zip) with its tests under Wine, and the site for the browser
# with its tests in headless Chromium. A formatting fault fails the
# run at the end, after every build has had its say.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh" --test
cd "$here"

export MIRUBENA_REQUIRE_PRINTER=1

echo "== Formatting"
formatted=yes
bash scripts/check-format.sh || formatted=no

# Two tests at a time; the real-window tests, the tests that watch time pass,
# the printer and the packages keep to themselves (RUN_SERIAL, RESOURCE_LOCK).
echo "== Build and tests"
cmake --preset default
cmake --build --preset default
ctest --preset default

echo "== Build and tests under the sanitizers"
cmake --preset sanitizers
cmake --build --preset sanitizers
ctest --preset sanitizers

echo "== Fuzzing, briefly"
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz

echo "== The Windows program, its tests under Wine, its installer and zip"
bash scripts/windows/test.sh

echo "== The browser: the site, and a whole measurement in headless Chromium"
bash scripts/web/test.sh

if [ "$formatted" = no ]; then
    echo "FAILED: the files above do not follow .clang-format (clang-format -i FILE puts them right)"
    exit 1
fi
