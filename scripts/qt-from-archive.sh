# Sourced by the Windows and the browser parts of the test command: where
# their Qt comes from. The recipe's cache first, else the team's archive beside
# the clone, unpacked once into the build's own folder after its checksum is
# checked; with neither, one line that says so, and the run ends there
# (failing under CI, where that build is needed).
#   find_qt FOR UNPACKED RECIPE   sets qt; FOR names the system in the
#                                 messages, RECIPE how to build Qt for it
# Needs qt_cache and qt_name (qt-location.sh) and shared (the folder beside).
find_qt() {
    local system=$1 unpacked=$2 recipe=$3 archive expected actual
    if [ -f "$qt_cache/$qt_name/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
        qt=$qt_cache/$qt_name
        echo "Qt for $system from the cache: $qt"
    elif [ -f "$shared/toolchains/$qt_name.tar.xz" ]; then
        archive=$shared/toolchains/$qt_name.tar.xz
        qt=$unpacked/$qt_name
        expected=$(cut -d' ' -f1 "$archive.sha256")
        if [ "$(cat "$unpacked/sha256" 2>/dev/null)" != "$expected" ] || [ ! -d "$qt" ]; then
            actual=$(sha256sum "$archive" | cut -d' ' -f1)
            if [ "$actual" != "$expected" ]; then
                echo "The checksum of $archive is $actual, not $expected: not unpacked"
                exit 1
            fi
            rm -rf "$unpacked"
            mkdir -p "$unpacked"
            tar -xJf "$archive" -C "$unpacked"
            echo "$expected" >"$unpacked/sha256"
        fi
        echo "Qt for $system from $archive (checksum $expected)"
    elif [ -n "${CI:-}" ]; then
        echo "FAILED: no Qt for $system in $qt_cache or $shared/toolchains, and CI needs that build: $recipe"
        exit 1
    else
        echo "SKIPPED: the build for $system needs its Qt first: $recipe"
        exit 0
    fi
}
