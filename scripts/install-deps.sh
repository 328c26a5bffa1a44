#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those.
#   install-deps.sh          what building and running the program needs
#   install-deps.sh --test   also what the tests need (each listed below with its use)
#   install-deps.sh --format only what the formatting check needs
set -euo pipefail

packages=(
    cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic fonts-vlgothic
    qt6-base-private-dev   # the font names registered as aliases of the installed Japanese fonts
    libcups2-dev           # asking CUPS whether the default printer takes jobs
)
if [ "${1:-}" = "--format" ]; then
    packages=(clang-format git)
elif [ "${1:-}" = "--test" ]; then
    packages+=(
        clang-format              # the formatting check (scripts/check-format.sh)
        cups printer-driver-cups-pdf poppler-utils  # a real printer queue, PDFs read back
        python3                   # a CSV reader that is not ours
        xvfb xauth xdotool x11-utils  # the real-window tests and their window titles
        clang libclang-rt-dev     # the fuzzers (the runtime of the default clang)
        desktop-file-utils        # checking the menu entry
        libbenchmark-dev          # the timings, each beside its floor
        g++-mingw-w64-x86-64-posix  # the Windows build (posix threads, as Qt for Windows was built)
        wine wine64               # the Windows tests, and the real window on Xvfb
        nsis                      # the Windows installer (CPack's NSIS generator)
        imagemagick               # screenshots of the real window under Wine (import)
        emscripten binaryen chromium python3-websocket fonttools  # the web build, its site in headless Chromium over DevTools, the cut font
    )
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
