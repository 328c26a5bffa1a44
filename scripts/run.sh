#!/usr/bin/env bash
# Installs what is missing, builds, and starts ミルベナ in the current folder
# (its data file Zelk.dat is written there).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DBUILD_TESTING=OFF
cmake --build "$here/build" --target mirubena
exec "$here/build/bin/mirubena"
