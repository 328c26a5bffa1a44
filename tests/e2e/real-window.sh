#!/usr/bin/env bash
# One measurement in the real program, in a real X window under Xvfb, driven
# with xdotool as a pupil would: load the picture through the chooser, trace
# the reference square and the leaf, mark them, count, calculate, save, exit.
# Then Zelk.dat is checked byte for byte where its content is fixed.
#   real-window.sh MIRUBENA E2E_HELPER SCREENSHOT_DIR
set -u
program="$1" helper="$2" shots="$3"
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
need_tools Xvfb xdotool
start_xsession

prepare_picture_and_layout
start_main_window "$program"

# ① 読み込み and the chooser's first file.
load_first_picture "$shots/e2e-chooser.png"

# ② ③ The reference square and the leaf, traced and marked.
trace_and_mark 0.05

click $((mx + Command1_x)) $((my + Command1_y))   # 処理開始
click $((mx + Command8_x)) $((my + Command8_y))   # 計算を実施
"$helper" grab "$shots/e2e-main.png"
click $((mx + Command4_x)) $((my + Command4_y))   # いいえ
results=$(window_of "測定結果") || fail "the results window did not open"
sleep 0.5
read -r rx ry < <(origin_of "$results")
"$helper" grab "$shots/e2e-results.png"
click $((rx + Form3_Command3_x)) $((ry + Form3_Command3_y))   # データ保存
click $((rx + Form3_Command2_x)) $((ry + Form3_Command2_y))   # 終了
program_ends || fail "the exit button did not end the program"
wait "$program_pid" || fail "the program ended with an error"

[ -f Zelk.dat ] || fail "Zelk.dat was not written"
hex=$(od -An -tx1 -v Zelk.dat | tr -d ' \n')
# ☆leaf.bmp 43.2ｃｍ2 （ 点の数･･10800個 ）  … CR LF, in CP932
fixed="8199""6c6561662e626d70""20"
unit="8283828d3220""816920935f82cc9094a5a5"
close="8cc220816a2020"
case "$hex" in
"$fixed"*) ;;
*) fail "mark and name: $hex" ;;
esac
[[ "$hex" == *"$unit"* ]] || fail "unit and count label: $hex"
[[ "$hex" == *"$close"* ]] || fail "count suffix: $hex"
[[ "$hex" == *0d0a ]] || fail "line end: $hex"
[ "$(grep -c $'\r$' Zelk.dat)" = 1 ] || fail "expected one CR LF line"
area=$(LC_ALL=C sed -n 's/^.*leaf\.bmp \([0-9.]*\).*$/\1/p' Zelk.dat)
count_hex=$(echo "$hex" | sed -n 's/^.*a5a5\([0-9a-f]*\)8cc220816a.*$/\1/p')
count=$(printf "$(echo "$count_hex" | sed 's/../\\x&/g')")
echo "area $area cm², specimen points $count"
# The leaf is 4.32 times the 10 cm² square; tracing one pixel outside the
# edges makes the count exact, so allow only a tenth of a cm² of rounding.
awk -v a="$area" 'BEGIN { exit !(a >= 43.1 && a <= 43.3) }' || fail "area $area is not 43.2 ± 0.1"
[ "$count" = 10800 ] || fail "specimen count $count is not 10800"
echo "PASS: one measurement from picture to Zelk.dat"
