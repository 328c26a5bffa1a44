#!/usr/bin/env bash
# Builds the Debian package, checks what it holds and what it depends on,
# unpacks it into a scratch root and starts the unpacked program once.
#   package.sh BUILD_DIR
set -u
build="$1"
fail() { echo "FAIL: $*"; exit 1; }
command -v cpack >/dev/null && command -v dpkg-deb >/dev/null || { echo "SKIP: no cpack or dpkg-deb"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/mirubena_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package was made"
echo "package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/mirubena ./usr/share/applications/mirubena.desktop \
            ./usr/share/icons/hicolor/scalable/apps/mirubena.svg \
            ./usr/share/icons/hicolor/48x48/apps/mirubena.png \
            ./usr/share/icons/hicolor/256x256/apps/mirubena.png; do
    grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libcups2 qt6-qpa-plugins fonts-ipafont-gothic; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = mirubena ] || fail "package name"

dpkg-deb -x "$deb" "$work/root"
desktop="$work/root/usr/share/applications/mirubena.desktop"
grep -q '^Name=ミルベナ$' "$desktop" || fail "desktop entry name"
grep -q '^Categories=.*Education' "$desktop" || fail "desktop entry category"
grep -q '^Exec=mirubena --menu$' "$desktop" || fail "desktop entry does not start the program with --menu"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" | grep -v hint && fail "desktop entry does not validate"
fi

# Started from the unpacked root, the program must come up and keep running
# until it is ended.
mkdir -p "$work/home"
(cd "$work/home" && QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/mirubena" >"$work/run.log" 2>&1)
status=$?
[ $status -eq 124 ] || { cat "$work/run.log"; fail "the unpacked program ended by itself (status $status)"; }
echo "PASS: package contents, dependencies and a start of the unpacked program"
