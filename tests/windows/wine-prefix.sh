#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests of one run share, fresh each run:
#   - the two window fonts, ＭＳ ゴシック and ＭＳ Ｐゴシック, which Wine lacks,
#     stand for the system's IPA (or VL) Gothic fonts, as they do on Linux;
#   - the test programs run on Qt's offscreen platform;
#   - the user's Documents (and the other folders Wine links to the home
#     folder) are folders inside the prefix, away from whoever runs the tests.
#   wine-prefix.sh PREFIX
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all
command -v wine >/dev/null || { echo "wine is not installed (scripts/install-deps.sh --test)"; exit 1; }
wineserver -k 2>/dev/null || true
rm -rf "$prefix"
mkdir -p "$prefix"
# No display is needed to make it; Wine's own first-run dialogs stay away.
DISPLAY= WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >"$prefix.log" 2>&1
wineserver -w

pick() { # the first family fontconfig knows
    local family
    for family in "$@"; do
        fc-list ":family=$family" family | grep -q . && { echo "$family"; return; }
    done
    echo "$1"
}
gothic=$(pick "IPAGothic" "VL Gothic")
pgothic=$(pick "IPAPGothic" "VL PGothic")
replacements='HKCU\Software\Wine\Fonts\Replacements'
wine reg add "$replacements" /v "ＭＳ ゴシック" /t REG_SZ /d "$gothic" /f >>"$prefix.log" 2>&1
wine reg add "$replacements" /v "ＭＳ Ｐゴシック" /t REG_SZ /d "$pgothic" /f >>"$prefix.log" 2>&1
# Wine leaves the QT_ variables of the Unix environment out, so the test
# programs' offscreen platform is set in the prefix's own environment (the
# real-window run takes it away again).
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d offscreen /f >>"$prefix.log" 2>&1
# That platform reads fonts from one folder of its own: the one with the
# Japanese fonts, so the windows measure their texts as on Linux.
font_file=$(fc-list ":family=$pgothic" file | head -1 | sed 's/: *$//')
if [ -n "$font_file" ]; then
    wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /d "$(winepath -w "$(dirname "$font_file")")" /f \
        >>"$prefix.log" 2>&1
fi
wineserver -w

for link in "$prefix"/drive_c/users/*/*; do
    if [ -L "$link" ]; then
        rm "$link"
        mkdir "$link"
    fi
done
echo "Wine prefix ready in $prefix: ＭＳ ゴシック → $gothic, ＭＳ Ｐゴシック → $pgothic"
