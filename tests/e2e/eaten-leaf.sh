#!/usr/bin/env bash
# An eaten leaf in the real program under Xvfb, driven with xdotool: the
# picture drawn by the test has a leaf with a square hole and a bite across
# its edge. The pupil traces the reference and the leaf's whole shape, marks
# them, traces the hole and the bite's edge and marks both with Ctrl+Shift,
# then counts, calculates and copies the results list. The yellow on the
# screen, the eaten share in the copy and the remaining leaf in Zelk.dat are
# checked; the screenshot stays as eaten-leaf.png.
#   eaten-leaf.sh MIRUBENA E2E_HELPER SCREENSHOT_DIR
set -u
program="$1" helper="$2" shots="$3"
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
need_tools Xvfb xdotool
start_xsession

"$helper" bitten "$work/leaf.bmp" || fail "could not write the test picture"
layout=$("$helper" layout 2>/dev/null) || fail "could not read the windows' layout"
eval "$layout"
start_main_window "$program"
load_first_picture

# The reference and the leaf's whole shape, across the bite; red and green.
trace_and_mark 0.05

# Right-button straight edges from (x1, y1) to (x2, y2) on the load view.
edges() {
    local lx=$((mx + Image1_x)) ly=$((my + Image1_y))
    while [ $# -ge 4 ]; do
        xdotool mousemove $((lx + $1)) $((ly + $2)) mousedown 3
        sleep 0.05
        xdotool mousemove $((lx + $3)) $((ly + $4))
        sleep 0.05
        xdotool mouseup 3
        shift 4
    done
}
# The hole, one pixel outside its edge, and the bite's edge inside the leaf,
# from the leaf's outline to the leaf's outline.
edges 279 179 340 179  340 179 340 240  340 240 279 240  279 240 279 179
edges 400 259 359 259  359 259 359 300  359 300 400 300
sleep 0.3
cx=$((mx + Picture1_x)) cy=$((my + Picture1_y))
for at in "309 209" "379 279"; do
    set -- $at
    xdotool mousemove --sync $((cx + $1)) $((cy + $2)) keydown ctrl keydown shift click 1 keyup shift keyup ctrl
    sleep 0.3
done

click $((mx + Command1_x)) $((my + Command1_y))   # 処理開始
click $((mx + Command8_x)) $((my + Command8_y))   # 計算を実施
sleep 0.3
"$helper" grab "$shots/eaten-leaf.png"
# The hole's 60 x 60 and the bite's 40 x 40 inside their lines, less the
# clicks' dots.
yellow=$("$helper" count "$shots/eaten-leaf.png" ffff00 $((cx + 200)) $((cy + 150)) 220 180)
echo "yellow pixels on the canvas: $yellow"
[ "$yellow" -ge 5100 ] && [ "$yellow" -le 5300 ] || fail "$yellow yellow pixels, not about 5200"

click $((mx + Command4_x)) $((my + Command4_y))   # いいえ
results=$(window_of "測定結果") || fail "the results window did not open"
sleep 0.5
read -r rx ry < <(origin_of "$results")
click $((rx + Form3_List1_x + 20)) $((ry + Form3_List1_y + 8))
xdotool key ctrl+c
sleep 0.3
row=$("$helper" clipboard | sed -n 2p)
echo "copied row: $row"
share=$(echo "$row" | cut -f7)
# Hole 3600 and bite 1600 of a 43200-pixel leaf, with half of each line:
# about 12 %.
awk -v s="$share" 'BEGIN { exit !(s >= 11.5 && s <= 13.0) }' || fail "eaten share '$share' is not about 12 %"
click $((rx + Form3_Command3_x)) $((ry + Form3_Command3_y))   # データ保存
click $((rx + Form3_Command2_x)) $((ry + Form3_Command2_y))   # 終了
program_ends || fail "the exit button did not end the program"
wait "$program_pid" || fail "the program ended with an error"

[ "$(grep -c $'\r$' Zelk.dat)" = 1 ] || fail "expected one CR LF line in Zelk.dat"
area=$(LC_ALL=C sed -n 's/^.*leaf\.bmp \([0-9.]*\).*$/\1/p' Zelk.dat)
echo "remaining leaf in Zelk.dat: $area cm²"
# (43200 - 3600 - 1600) / 10000 * 10 = 38.0, less the lines inside the leaf.
awk -v a="$area" 'BEGIN { exit !(a >= 37.0 && a <= 38.3) }' || fail "area $area is not the remaining leaf"
echo "PASS: an eaten leaf from picture to the copy and Zelk.dat"
