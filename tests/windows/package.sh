#!/usr/bin/env bash
# The Windows package: CPack makes the installer (NSIS) and the zip without
# errors, both hold the program and what it needs, and the zip is unpacked
# into the build folder (package-windows/) for the DLL check and the
# real-window run. Then the installer itself runs under Wine, silently: the
# files, the start-menu entry ミルベナ and the uninstaller appear; the
# uninstaller takes them away again and leaves the pupils' data alone.
#   package.sh BUILD_FOLDER
set -euo pipefail
build=$1
export WINEPREFIX=${MIRUBENA_WINEPREFIX:?} WINEDEBUG=-all
fail() { echo "FAIL: $*"; exit 1; }
cd "$build"
rm -f mirubena-*-windows-x64.exe mirubena-*-windows-x64.zip
cpack -G "NSIS;ZIP" >cpack.log 2>&1 || { cat cpack.log; fail "cpack failed"; }
installer=$(ls mirubena-*-windows-x64.exe) zip=$(ls mirubena-*-windows-x64.zip)
echo "made $installer and $zip"

rm -rf package-windows
mkdir package-windows
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" package-windows
unpacked=package-windows/${zip%.zip}
for file in mirubena.exe qt.conf mirubena.ico Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll imageformats/qjpeg.dll translations/qtbase_ja.qm; do
    [ -f "$unpacked/$file" ] || fail "the zip has no $file"
done
mv "$unpacked"/* package-windows/ && rmdir "$unpacked"
echo "the zip holds the program, Qt, its plugins and the MinGW runtime"

# The installer, run as an administrator would, without questions.
user_documents=$(ls -d "$WINEPREFIX"/drive_c/users/*/Documents | grep -v /Public/ | head -1)
mkdir -p "$user_documents/ミルベナ"
printf 'old\r\n' >"$user_documents/ミルベナ/Zelk.dat"
wine "$installer" /S >install.log 2>&1 || fail "the installer failed: $(cat install.log)"
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/ミルベナ"
[ -f "$installed/mirubena.exe" ] || fail "nothing installed in Program Files\\ミルベナ"
[ -f "$installed/imageformats/qjpeg.dll" ] || fail "the plugins were not installed"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ミルベナ.lnk"
[ -f "$shortcut" ] || fail "no start-menu entry ミルベナ"
# The entry starts the program with --menu (UTF-16 in the link).
python3 -c 'import sys; sys.exit("--menu".encode("utf-16-le") not in open(sys.argv[1], "rb").read())' "$shortcut" ||
    fail "the start-menu entry does not pass --menu"
wine "$installed/uninstall.exe" /S _?="$(winepath -w "$installed")" >uninstall.log 2>&1 || fail "the uninstaller failed"
wineserver -w
[ ! -f "$installed/mirubena.exe" ] || fail "the uninstaller left mirubena.exe"
[ ! -f "$shortcut" ] || fail "the uninstaller left the start-menu entry"
[ "$(cat "$user_documents/ミルベナ/Zelk.dat")" = $'old\r' ] || fail "the uninstaller touched Zelk.dat"
rm -rf "$user_documents/ミルベナ"
echo "PASS: installer and zip; installed, entry in the start menu, uninstalled, data kept"
