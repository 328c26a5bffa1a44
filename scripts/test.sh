#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh" --test
cmake -S "$here" -B "$here/build" -G Ninja -DBUILD_TESTING=ON
cmake --build "$here/build"
cd "$here/build"
MIRUBENA_REQUIRE_PRINTER=1 ctest --output-on-failure
