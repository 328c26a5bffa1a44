#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those.
#   install-deps.sh          what building and running the program needs
#   install-deps.sh --test   also what the tests need: CUPS with cups-pdf and poppler
#                            for printing, Xvfb and xdotool for the real-window
#                            test, clang's runtime for the fuzzers, desktop-file-utils
#                            for checking the menu entry
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libcups2-dev qt6-translations-l10n fonts-ipafont-gothic fonts-vlgothic)
if [ "${1:-}" = "--test" ]; then
    packages+=(cups printer-driver-cups-pdf poppler-utils xvfb xauth xdotool clang libclang-rt-14-dev
               desktop-file-utils)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
