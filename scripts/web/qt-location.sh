# Sourced by the web scripts: where Qt for the browser is kept.
#   qt_version, qt_name     the Qt the web build uses (the host's version)
#   qt_cache                the folder the recipe (build-qt-wasm.sh, beside the
#                           team's archive) builds it into when told to:
#                           $MIRUBENA_CACHE, or ~/.cache/mirubena
qt_version=6.4.2
qt_name=qt-$qt_version-wasm
qt_cache=${MIRUBENA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mirubena}
