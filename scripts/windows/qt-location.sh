# Sourced by the Windows scripts: where Qt for Windows is kept.
#   qt_version, qt_name     the Qt the Windows build uses (the host's version)
#   qt_cache                the folder scripts/windows/build-qt.sh builds it
#                           into, outside the clone: $MIRUBENA_CACHE, or
#                           ~/.cache/mirubena
qt_version=6.4.2
qt_name=qt-$qt_version-mingw-w64-x86_64
qt_cache=${MIRUBENA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mirubena}
