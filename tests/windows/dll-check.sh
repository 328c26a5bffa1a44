#!/usr/bin/env bash
# Every DLL that the program, its DLLs and its plugins import must be in the
# package beside mirubena.exe or be part of Windows itself; otherwise the
# program would not start on a classroom machine.
#   dll-check.sh PACKAGE_FOLDER
set -euo pipefail
package=$1
objdump=$(command -v x86_64-w64-mingw32-objdump) || { echo "x86_64-w64-mingw32-objdump is missing"; exit 1; }

# Windows's own DLLs (and its API sets), present on every Windows 10 and 11.
system_dlls=" advapi32.dll comctl32.dll comdlg32.dll crypt32.dll d3d11.dll d3d9.dll dwmapi.dll dwrite.dll
 dxgi.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll
 rpcrt4.dll setupapi.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll
 winmm.dll winspool.drv ws2_32.dll wtsapi32.dll mpr.dll authz.dll bcrypt.dll secur32.dll shcore.dll
 d2d1.dll dcomp.dll uiautomationcore.dll oleacc.dll usp10.dll "
system_dlls=" $(echo $system_dlls) "
shipped=" $(cd "$package" && ls | tr 'A-Z' 'a-z' | tr '\n' ' ') "

missing=0
checked=0
while IFS= read -r -d '' binary; do
    checked=$((checked + 1))
    while read -r dll; do
        lower=$(echo "$dll" | tr 'A-Z' 'a-z')
        case "$lower" in api-ms-win-*|ext-ms-win-*) continue ;; esac
        [[ "$shipped" == *" $lower "* || "$system_dlls" == *" $lower "* ]] && continue
        echo "MISSING: ${binary#"$package"/} imports $dll, which is neither in the package nor part of Windows"
        missing=$((missing + 1))
    done < <("$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r')
done < <(find "$package" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[ "$checked" -gt 0 ] || { echo "no programs or DLLs in $package"; exit 1; }
[ "$missing" = 0 ] || exit 1
echo "PASS: $checked programs and DLLs import only what the package or Windows has"
