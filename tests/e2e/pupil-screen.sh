#!/usr/bin/env bash
# A pupil's journey through the real program under Xvfb, checked on the
# screen itself: every check reads a screenshot of the X server (never a
# widget's own picture, which repaints everything and hides what the screen
# missed). The screenshots stay in the build folder as pupil-*.png.
#   pupil-screen.sh MIRUBENA E2E_HELPER SCREENSHOT_DIR
set -u
program="$1" helper="$2" shots="$3"
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
need_tools Xvfb xdotool
start_xsession

prepare_picture_and_layout
cd "$work"
# Two records saved in an earlier lesson.
printf 'old record 1\r\nold record 2\r\n' >Zelk.dat
start_program "$program"

main=$(window_of "ミルベナ") || fail "the main window did not appear"
# The pupil's first step: the window made as large as the screen.
xdotool windowmove "$main" 0 0 windowsize "$main" 1280 800
sleep 0.8
read -r mx my < <(origin_of "$main")
win="$mx $my 1280 800"
shot() { "$helper" grab "$shots/pupil-$1.png" || fail "no screenshot $1"; echo "$shots/pupil-$1.png"; }
count() { "$helper" count "$1" "$2" "${@:3}"; }
lx=$((mx + Image1_x)) ly=$((my + Image1_y))
cx=$((mx + Picture1_x)) cy=$((my + Picture1_y))
canvas="$cx $cy $Picture1_w $Picture1_h"
away() { xdotool mousemove --sync $((mx + Label1_x)) $((my + Label1_y)); }   # over the banner
# Where the helper found the balloon ("balloon at X Y, W x H"), as X Y W H.
balloon_rect() { echo "$1" | head -1 | tr -d ',' | awk '{ print $3, $4, $5, $7 }'; }
# Whether rectangle X Y W H overlaps rectangle X Y W H.
overlaps() { [ "$1" -lt $(($5 + $7)) ] && [ "$5" -lt $(($1 + $3)) ] && [ "$2" -lt $(($6 + $8)) ] && [ "$6" -lt $(($2 + $4)) ]; }
plant="$((mx + Picture3_x)) $((my + Picture3_y)) $((cx - mx - Picture3_x)) $Picture3_h"   # the strips and the stem

shot 1-start >/dev/null

# ① 読み込み and the chooser: the load view shows the picture.
load_first_picture
away
s=$(shot 2-loaded)
[ "$(count "$s" c83c3c $((lx + 40)) $((ly + 40)) 100 100)" -gt 9000 ] || fail "the load view does not show the red square"
[ "$(count "$s" 3ca03c $((lx + 220)) $((ly + 100)) 180 240)" -gt 40000 ] || fail "the load view does not show the leaf"

# ② A small reference square, ③ the leaf traced as an ellipse, both on the load view.
xdotool mousemove --sync $((lx + 60)) $((ly + 60)) mousedown 1
for corner in "74 60" "74 74" "60 74" "60 60"; do
    set -- $corner
    xdotool mousemove --sync $((lx + $1)) $((ly + $2))
done
xdotool mouseup 1
first=1
for p in $(awk 'BEGIN { for (a = 0; a <= 360; a += 5) printf "%d,%d ", 310 + 100 * cos(a * 3.14159265 / 180), 220 + 130 * sin(a * 3.14159265 / 180) }'); do
    xdotool mousemove --sync $((lx + ${p%,*})) $((ly + ${p#*,}))
    [ $first = 1 ] && { xdotool mousedown 1; first=0; }
done
xdotool mouseup 1
away
sleep 0.3
traced=$(shot 3-traced)
[ "$(count "$traced" 000000 $canvas)" -gt 500 ] || fail "no outline on the canvas view"
# G twice shows and hides the sample grid: the canvas view is painted anew
# from the canvas, so the screen must not change.
xdotool key g
sleep 0.3
xdotool key g
sleep 0.3
repainted=$(shot 3-traced-repainted)
"$helper" same "$traced" "$repainted" $canvas || fail "the canvas view showed less than the canvas held"

# A Ctrl-click outside every outline floods the background: the balloon is
# there a second after the release, whole inside the window, off the canvas
# where the gap may be and off the plant column where a count would climb.
xdotool mousemove --sync $((cx + 440)) $((cy + 20)) keydown ctrl click 1 keyup ctrl
sleep 1
s=$(shot 4-leak-balloon)
at=$("$helper" balloon "$s" $win) || fail "the leak balloon, a second after the click: $at"
leak=$(balloon_rect "$at")
overlaps $leak $canvas && fail "the leak balloon lies on the canvas: $at"
overlaps $leak $plant && fail "the leak balloon lies on the plant column: $at"
xdotool key ctrl+z
sleep 0.4
s=$(shot 5-undone)
"$helper" balloon "$s" $win >/dev/null
[ $? = 3 ] || fail "the leak balloon stayed after Ctrl+Z on the canvas"
[ "$(count "$s" ffffff $((cx + 430)) $((cy + 10)) 20 20)" = 400 ] || fail "Ctrl+Z left the fill"

# Marking, then 処理開始: the strip climbs the stem while the pupil watches.
xdotool mousemove --sync $((cx + 67)) $((cy + 67)) keydown shift click 1 keyup shift
xdotool mousemove --sync $((cx + 311)) $((cy + 221)) keydown ctrl click 1 keyup ctrl
xdotool mousemove --sync $((mx + Command1_x)) $((my + Command1_y)) click 1
climbed=0
for n in 1 2 3; do
    s=$(shot 6-climb-$n)
    [ "$(count "$s" 00ff00 $((mx + Picture3_x)) $((my + Picture3_y)) $Picture3_w $Picture3_h)" -gt 0 ] && climbed=1
done
[ $climbed = 1 ] || fail "the climb was never seen on the screen"

# The reference holds fewer than 100 points: its balloon covers no instruction.
sleep 1
s=$(shot 7-small-reference)
"$helper" balloon "$s" $win || fail "the small-reference balloon"
sleep 5.5 # until it goes by itself

# Ctrl+Z of the leaf's fill after the count: 計算を実施 gives no result from
# the old counts, and a balloon by 処理開始 says what to do. Ctrl+Y brings the
# counted colours back.
result="$((mx + Text3_x - 25)) $((my + Text3_y - 6)) 50 12"
xdotool key ctrl+z
sleep 0.3
click $((mx + Command8_x)) $((my + Command8_y))
sleep 0.5
s=$(shot 8-old-count-refused)
"$helper" balloon "$s" $win >/dev/null || fail "no balloon after 計算を実施 with an old count"
[ "$(count "$s" 000000 $result)" = 0 ] || fail "a result from the old counts"
xdotool key ctrl+y
sleep 0.3

# 計算を実施, then the pointer resting on the result: its explanation.
click $((mx + Command8_x)) $((my + Command8_y))
xdotool mousemove --sync $((mx + Text3_x)) $((my + Text3_y))
sleep 1.5
s=$(shot 8-result-explained)
"$helper" balloon "$s" $win || fail "the result's explanation"
[ "$(count "$s" 000000 $result)" -gt 0 ] || fail "no result once the colours were back"

# いいえ, データ読み込み, データ保存: the two loaded rows are in the file
# already, so the save asks first; いいえ appends the new record alone, and
# the notice lies by the buttons, over none of the list's rows.
click $((mx + Command4_x)) $((my + Command4_y))
results=$(window_of "測定結果") || fail "the results window did not open"
sleep 0.5
read -r rx ry < <(origin_of "$results")
click $((rx + Form3_Command5_x)) $((ry + Form3_Command5_y))
shot 9-results >/dev/null
click $((rx + Form3_Command3_x)) $((ry + Form3_Command3_y))
question=$(window_of "エラーメッセージ") || fail "no question before saving rows again"
sleep 0.5
shot 10-save-again >/dev/null
xdotool windowfocus --sync "$question" 2>/dev/null
xdotool key Escape # いいえ
sleep 0.8
s=$(shot 11-saved)
[ "$(count "$s" fffadc $rx $ry 705 370)" -gt 0 ] || fail "no notice after the save"
[ "$(count "$s" fffadc $((rx + Form3_List1_x)) $((ry + Form3_List1_y)) $Form3_List1_w $Form3_List1_h)" = 0 ] ||
    fail "the save notice covers the list"
# 終了: nothing is left unsaved, so the program ends without a question.
click $((rx + Form3_Command2_x)) $((ry + Form3_Command2_y))
program_ends || fail "終了 did not end the program"

[ "$(grep -c $'\r$' Zelk.dat)" = 3 ] || fail "Zelk.dat: $(cat -A Zelk.dat)"
[ "$(grep -c 'old record' Zelk.dat)" = 2 ] || fail "old records written again: $(cat -A Zelk.dat)"
tail -1 Zelk.dat | grep -q 'leaf\.bmp' || fail "the new record is not at the end: $(cat -A Zelk.dat)"
echo "PASS: the pupil's screen, step by step (screenshots $shots/pupil-*.png)"
