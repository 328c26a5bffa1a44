#!/usr/bin/env bash
# Builds Qt 6.4.2's qtbase for 64-bit Windows, as shared libraries, with
# Debian's MinGW-w64 (posix threads), from Debian 12's own qt6-base source
# package, into the cache folder the test command looks in first
# (~/.cache/mirubena/qt-6.4.2-mingw-w64-x86_64, or under $MIRUBENA_CACHE).
# The host's Qt 6.4.2 supplies moc, rcc and uic. Takes about an hour on two
# cores; run it once per machine, as root or as a user with sudo:
#   bash scripts/windows/build-qt.sh [work folder]
# The result is the same as the prebuilt archive the team keeps: Core, Gui,
# Widgets, PrintSupport and Test; the windows, offscreen and minimal
# platforms; the Windows Vista style; the JPEG, GIF and ICO image plugins.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$here/scripts/windows/qt-location.sh"
work=${1:-${TMPDIR:-/tmp}/mirubena-qt-build}
prefix=$qt_cache/$qt_name
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

export DEBIAN_FRONTEND=noninteractive
need="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev qt6-base-dev-tools
      cmake ninja-build xz-utils dpkg-dev"
missing=$(for p in $need; do dpkg -s "$p" >/dev/null 2>&1 || echo "$p"; done)
if [ -n "$missing" ]; then
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends $missing
fi
host_version=$(dpkg-query -W -f '${Version}' qt6-base-dev)
case "$host_version" in
"$qt_version"*) ;;
*) echo "The host's Qt is $host_version; the Windows Qt must be the same version ($qt_version)"; exit 1 ;;
esac

# Debian's source package of the host's Qt: a deb-src line for the same suite
# is added when apt has none.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$suite" | $sudo tee /etc/apt/sources.list.d/mirubena-qt-src.sources >/dev/null
    $sudo apt-get update -qq
fi
mkdir -p "$work"
cd "$work"
source_dir=qtbase-everywhere-src-$qt_version
if [ ! -d "$source_dir" ]; then
    apt-get source --download-only qt6-base >/dev/null
    tar -xJf qt6-base_$qt_version+dfsg.orig.tar.xz
fi

# OpenGL off needs dynamicgl off too (the Windows platform plugin does not
# build otherwise); Debian's source has no tablet header, so tablet events are
# off; the third-party libraries are the bundled ones throughout; nothing the
# program does not use.
rm -rf build
cmake -S "$source_dir" -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/windows/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF
cmake --build build --parallel "$(nproc)"
rm -rf "$prefix"
cmake --install build

# Self-contained: the MinGW toolchain file travels inside the tree, and Qt's
# own toolchain file finds it there wherever the tree is.
cp "$here/cmake/windows/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"
sed -i 's|^set(__qt_initially_configured_toolchain_file ".*")|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../mingw-w64-x86_64.cmake")|' \
    "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
grep -q 'CMAKE_CURRENT_LIST_DIR}/../../../mingw-w64-x86_64.cmake' "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
echo "Qt for Windows is in $prefix; the test command uses it from now on."
