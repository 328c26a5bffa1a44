#!/usr/bin/env bash
# Zoom in the real program, in a real X window under Xvfb with a window
# manager: the wheel zooms at the pointer, a rectangle traced at 4× is a
# quarter of its screen size on the canvas where the pointer drew it, a fill
# and a count at 4× equal the same at 1×, and a stroke held at a view's edge
# pans the views and runs on. Screenshots zoom-*.png in the build folder.
#   zoom.sh MIRUBENA E2E_HELPER SCREENSHOT_DIR
set -u
program="$1" helper="$2" shots="$3"
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
need_tools Xvfb xdotool openbox xwininfo
start_xsession
openbox >"$work/openbox.log" 2>&1 &
sleep 1

prepare_picture_and_layout
cd "$work"
start_program "$program"

main=$(window_of "ミルベナ") || fail "the main window did not appear"
xdotool windowsize "$main" 1020 730
sleep 0.8
# Under a window manager the client sits inside a frame: its corner on the
# screen as the X server has it.
client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}
read -r mx my < <(client_origin "$main")
cx=$((mx + Picture1_x)) cy=$((my + Picture1_y))
load_first_picture

# Four wheel notches at surface pixel (199, 99): 1×, 1.5×, 2×, 3×, 4×, each
# keeping the canvas point under the pointer, on whole screen pixels. The
# origin becomes (150, 75): the pen gets 150 + (p + 0.5) / 4 - 0.5 across
# (and likewise down from 75).
xdotool mousemove --sync $((cx + 199)) $((cy + 99))
for _ in 1 2 3 4; do xdotool click 4; sleep 0.1; done
sleep 0.3

# A rectangle of 160 × 120 screen pixels from surface (20, 20): canvas
# pixels 155 to 195 across and 80 to 110 down.
xdotool mousemove --sync $((cx + 20)) $((cy + 20)) mousedown 1
for corner in "180 20" "180 140" "20 140" "20 20"; do
    set -- $corner
    xdotool mousemove --sync $((cx + $1)) $((cy + $2))
    sleep 0.05
done
xdotool mouseup 1
sleep 0.2
# Red inside, green outside (that fill reaches the edge: a hint shows).
xdotool mousemove --sync $((cx + 101)) $((cy + 81)) keydown shift click 1 keyup shift
sleep 0.3
xdotool mousemove --sync $((cx + 351)) $((cy + 301)) keydown ctrl click 1 keyup ctrl
sleep 0.5
"$helper" grab "$shots/zoom-4x.png"
# At 4× canvas pixel 155 covers surface pixels 20 to 23: the left side is a
# black band four screen pixels wide down the rectangle's 31 rows (124).
band=$("$helper" count "$shots/zoom-4x.png" 000000 $((cx + 16)) $((cy + 16)) 8 132)
[ "$band" = $((4 * 124)) ] || fail "the rectangle's left side at 4× is not 4 screen pixels wide: $band black"

click $((mx + Command1_x)) $((my + Command1_y))   # 処理開始 at 4×
sleep 2
click $((mx + Command8_x)) $((my + Command8_y))   # 計算を実施

# Back to 1×: the rectangle is a quarter of what was traced, where the
# pointer drew it: 41 × 31 canvas pixels from (155, 80), one dot inside.
xdotool mousemove --sync $((cx + 10)) $((cy + 390)) key 0
sleep 0.5
"$helper" grab "$shots/zoom-1x.png"
black=$("$helper" count "$shots/zoom-1x.png" 000000 $((cx + 155)) $((cy + 80)) 41 31)
[ "$black" = $((2 * 41 + 2 * 29 + 1)) ] || fail "the rectangle at 1×: $black black pixels, not 141"
red=$("$helper" count "$shots/zoom-1x.png" ff0000 $((cx + 156)) $((cy + 81)) 39 29)
[ "$red" = $((39 * 29 - 1)) ] || fail "the fill inside the rectangle at 1×: $red red pixels, not 1130"
ring=$("$helper" count "$shots/zoom-1x.png" 000000 $((cx + 154)) $((cy + 79)) 43 33)
[ "$ring" = "$black" ] || fail "black just outside the rectangle at 1×"

click $((mx + Command1_x)) $((my + Command1_y))   # 処理開始 at 1×
sleep 2
click $((mx + Command8_x)) $((my + Command8_y))   # 計算を実施

# A long stroke at 4×: pressed at surface (300, 300), over canvas row 150,
# and held 4 pixels from the right edge; the views pan and the line runs on
# past the right edge of what 4× first showed (canvas x 263).
xdotool mousemove --sync $((cx + 199)) $((cy + 99))
for _ in 1 2 3 4; do xdotool click 4; sleep 0.1; done
sleep 0.3
xdotool mousemove --sync $((cx + 300)) $((cy + 300)) mousedown 1
xdotool mousemove --sync $((cx + Picture1_w - 5)) $((cy + 300))
sleep 1.5
"$helper" grab "$shots/zoom-pan.png"
xdotool mouseup 1
sleep 0.2
xdotool mousemove --sync $((cx + 10)) $((cy + 390)) key 0
sleep 0.5
"$helper" grab "$shots/zoom-pan-1x.png"
past=$("$helper" count "$shots/zoom-pan-1x.png" 000000 $((cx + 264)) $((cy + 150)) 190 1)
[ "$past" -gt 60 ] || fail "the stroke held at the edge did not run on: $past black pixels past x 263"

# The keys as the keyboard gives them: + (and the keypad's) zooms, - and 0
# go back; above 1× the mark's box shows in the canvas's corner.
mark_shown() {
    "$helper" grab "$shots/zoom-keys.png"
    "$helper" count "$shots/zoom-keys.png" 404040 $((cx + Picture1_w - 100)) $((cy + Picture1_h - 70)) 100 70
}
xdotool key plus
sleep 0.3
[ "$(mark_shown)" -gt 0 ] || fail "+ did not zoom"
xdotool key minus
sleep 0.3
[ "$(mark_shown)" = 0 ] || fail "- did not zoom back to 1×"
xdotool key KP_Add
sleep 0.3
[ "$(mark_shown)" -gt 0 ] || fail "the keypad's + did not zoom"
xdotool key 0
sleep 0.3
[ "$(mark_shown)" = 0 ] || fail "0 did not return to 1×"

# Both counts go to the data file: the same line twice.
click $((mx + Command4_x)) $((my + Command4_y))   # いいえ
results=$(window_of "測定結果") || fail "the results window did not open"
sleep 0.5
read -r rx ry < <(client_origin "$results")
click $((rx + Form3_Command3_x)) $((ry + Form3_Command3_y))   # データ保存
click $((rx + Form3_Command2_x)) $((ry + Form3_Command2_y))   # 終了
program_ends || fail "the exit button did not end the program"
[ -f Zelk.dat ] || fail "Zelk.dat was not written"
lines=$(iconv -f CP932 -t UTF-8 <Zelk.dat | tr -d '\r')
[ "$(echo "$lines" | wc -l)" = 2 ] || fail "expected two lines in Zelk.dat: $lines"
# The name, area and count; the clock may have moved on.
measured() { echo "$lines" | sed -n "$1p" | sed 's/）.*$/）/'; }
[ "$(measured 1)" = "$(measured 2)" ] || fail "the count at 4× and at 1× differ: $lines"
echo "the same at 4× and 1×: $(measured 1)"
echo "PASS: zoom by the wheel, a rectangle, a fill and a count at 4×, a stroke that pans"
