#!/usr/bin/env bash
# A storm of presses on 処理開始 and ターボ while the strip climbs: the climb
# that plays is their answer, so they are dropped, and いいえ pressed right
# after them opens the results window within moments, not after twenty counts.
#   count-storm.sh MIRUBENA E2E_HELPER SCREENSHOT_DIR
set -u
program="$1" helper="$2" shots="$3"
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
need_tools Xvfb xdotool
start_xsession

prepare_picture_and_layout
start_main_window "$program"
load_first_picture

# Twenty presses, 処理開始 and ターボ by turns, as fast as a pupil clicks; the
# first starts a count and the others arrive while its strip climbs.
for i in $(seq 10); do
    xdotool mousemove $((mx + Command1_x)) $((my + Command1_y)) click 1
    sleep 0.03
    xdotool mousemove $((mx + Command6_x)) $((my + Command6_y)) click 1
    sleep 0.03
done
start=$(date +%s%N)
xdotool mousemove $((mx + Command4_x)) $((my + Command4_y)) click 1   # いいえ
window_of "測定結果" >/dev/null || fail "the results window did not open"
waited=$((($(date +%s%N) - start) / 1000000))
echo "the results window opened $waited ms after いいえ"
# One climb of 800 ms may still be playing, and a moment to draw the window.
[ "$waited" -lt 3000 ] || fail "いいえ waited $waited ms behind the presses"
"$helper" grab "$shots/e2e-storm.png"
echo "PASS: presses during a count dropped, いいえ answered at once"
