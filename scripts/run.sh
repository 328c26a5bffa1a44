#!/usr/bin/env bash
# Installs what is missing, builds, and starts ミルベナ in the current folder
# (its data file Zelk.dat is written there).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
# The presets are named from the clone; the program starts where it was asked.
(cd "$here" && cmake --preset default && cmake --build --preset program)
exec "$here/build/bin/mirubena"
