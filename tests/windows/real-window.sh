#!/usr/bin/env bash
# Two measurements in the unpacked Windows package, under Wine on Xvfb, driven
# with xdotool as a pupil would, started as the start-menu entry starts it
# (with --menu, so Zelk.dat goes to Documents\ミルベナ): load leaf.bmp
# through the chooser, trace, mark, count, calculate; はい; the same with
# leaf.jpg; いいえ, save, exit. Then Zelk.dat is checked byte for byte where
# its content is fixed: CP932 with CR LF. Screenshots (wine-*.png) are left
# in the build folder.
#   real-window.sh PACKAGE_FOLDER WINE_HELPER.exe SCREENSHOT_DIR WINEPREFIX
set -u
package="$1" helper="$2" shots="$3"
export WINEPREFIX="$4" WINEDEBUG=-all
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../e2e/xsession.sh"
need_tools Xvfb xdotool wine import
# Wine's desktop belongs to the display it first started on: the tests before
# ran without one.
wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
# The real windows platform, not the test programs' offscreen one.
wine reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1
wineserver -w 2>/dev/null
start_xsession
trap 'wineserver -k 2>/dev/null; stop_xsession' EXIT

[ -f "$package/mirubena.exe" ] || fail "no mirubena.exe in $package"
user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/Documents 2>/dev/null | grep -v /Public/ | head -1)
[ -d "$user_dir" ] || fail "the Wine prefix has no Documents folder"
folder="$user_dir/ミルベナ"
rm -rf "$folder"; mkdir -p "$folder"
wine "$helper" pictures "$(winepath -w "$folder")" >"$work/helper.log" 2>&1 || fail "could not write the test pictures"
[ -s "$folder/leaf.bmp" ] && [ -s "$folder/leaf.jpg" ] || fail "the test pictures are missing"
layout=$(wine "$helper" layout "$(winepath -w "$folder")" 2>/dev/null | tr -d '\r') ||
    fail "could not read the windows' layout"
[[ "$layout" == *File1_2_y=* ]] || fail "the chooser does not list both pictures: $layout"
eval "$layout"

# Started elsewhere: --menu must take it to Documents\ミルベナ.
cd "$work"
wine "$package/mirubena.exe" --menu >>"$work/program.log" 2>&1 &
program_pid=$!

main=$(for _ in 1 2 3; do window_of "ミルベナ" && break; done) || fail "the main window did not appear"
xdotool windowsize "$main" 1020 730
sleep 1.5
read -r mx my < <(origin_of "$main")

# Picks a file in the chooser by its row (1 = first), with a double click as
# a pupil does.
choose() {
    local chooser cx cy x y
    chooser=$(window_of "画像指定") || fail "the chooser did not open"
    sleep 1.5
    read -r cx cy < <(origin_of "$chooser")
    eval "x=\$File1_${1}_x y=\$File1_${1}_y"
    import -window root "$shots/wine-chooser-$1.png"
    xdotool mousemove --sync $((cx + x)) $((cy + y)) click --repeat 2 --delay 80 1
    sleep 2
    xdotool search --name "^画像指定\$" >/dev/null 2>&1 && fail "the chooser did not load picture $1"
}

# Traces the square and the leaf, marks them, counts and calculates.
measure() {
    trace_and_mark 0.1
    sleep 0.2
    click $((mx + Command1_x)) $((my + Command1_y))   # 処理開始
    sleep 2                                           # the strip climbs the stem
    click $((mx + Command8_x)) $((my + Command8_y))   # 計算を実施
    sleep 0.5
}

# 読み込み, clicked once more if no chooser opened in five seconds: on a
# loaded machine Wine can drop a click that comes while the resized window
# is still settling.
click $((mx + Command7_x)) $((my + Command7_y))
for _ in $(seq 50); do xdotool search --name "^画像指定\$" >/dev/null 2>&1 && break; sleep 0.1; done
xdotool search --name "^画像指定\$" >/dev/null 2>&1 || click $((mx + Command7_x)) $((my + Command7_y))
choose 1                                              # leaf.bmp
measure
import -window root "$shots/wine-main.png"
click $((mx + Command2_x)) $((my + Command2_y))       # はい: the next leaf
choose 2                                              # leaf.jpg
measure
import -window root "$shots/wine-main-jpeg.png"
click $((mx + Command4_x)) $((my + Command4_y))       # いいえ
results=$(window_of "測定結果") || fail "the results window did not open"
sleep 1
read -r rx ry < <(origin_of "$results")
import -window root "$shots/wine-results.png"
click $((rx + Form3_Command3_x)) $((ry + Form3_Command3_y))   # データ保存
sleep 1
click $((rx + Form3_Command2_x)) $((ry + Form3_Command2_y))   # 終了
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the exit button did not end the program"
wait "$program_pid" || fail "the program ended with an error"

data="$folder/Zelk.dat"
[ -f "$data" ] || fail "Zelk.dat was not written to Documents\\ミルベナ"
[ "$(grep -c $'\r$' "$data")" = 2 ] || fail "expected two CR LF lines: $(od -c "$data" | head)"
# ☆leaf.bmp 43.2ｃｍ2 （ 点の数･･10800個 ）  … CR LF, in CP932
line=0
while IFS= read -r record; do
    line=$((line + 1))
    hex=$(printf '%s' "$record" | od -An -tx1 -v | tr -d ' \n')
    name=$([ $line = 1 ] && echo 6c6561662e626d70 || echo 6c6561662e6a7067)   # leaf.bmp, leaf.jpg
    case "$hex" in
    "8199${name}20"*) ;;
    *) fail "line $line, mark and name: $hex" ;;
    esac
    [[ "$hex" == *"8283828d3220816920935f82cc9094a5a5"* ]] || fail "line $line, unit and count label: $hex"
    [[ "$hex" == *"8cc220816a2020"* ]] || fail "line $line, count suffix: $hex"
    [[ "$hex" == *0d ]] || fail "line $line, line end: $hex"
    area=$(printf '%s' "$record" | LC_ALL=C sed -n 's/^.*leaf\.[a-z]* \([0-9.]*\).*$/\1/p')
    count_hex=$(echo "$hex" | sed -n 's/^.*a5a5\([0-9a-f]*\)8cc220816a.*$/\1/p')
    count=$(printf "$(echo "$count_hex" | sed 's/../\\x&/g')")
    echo "line $line: area $area cm², specimen points $count"
    awk -v a="$area" 'BEGIN { exit !(a >= 43.1 && a <= 43.3) }' || fail "line $line: area $area is not 43.2 ± 0.1"
    [ "$count" = 10800 ] || fail "line $line: specimen count $count is not 10800"
done <"$data"
[ $line = 2 ] || fail "Zelk.dat has $line lines"
echo "PASS: two measurements from a BMP and a JPEG to Documents\\ミルベナ\\Zelk.dat under Wine"
