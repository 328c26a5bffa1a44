#!/usr/bin/env bash
# The title of every kind of window as the window manager reads it
# (_NET_WM_NAME): the main window, the chooser, a message box, the reference
# prompt and the results window, each exactly its caption and nothing added.
# On the way, screenshots of the panel and of a count while its strip climbs.
#   window-captions.sh MIRUBENA E2E_HELPER SCREENSHOT_DIR
set -u
program="$1" helper="$2" shots="$3"
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
need_tools Xvfb xdotool xprop
start_xsession

# Waits for a shown window whose title holds the caption; prints its id.
window_with() {
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
title_of() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
found=""
expect_title() { # caption: the window appears, its title is exactly the caption; its id in $found
    local title
    found=$(window_with "$1") || fail "no window titled $1 appeared"
    title=$(title_of "$found")
    [ "$title" = "$1" ] || fail "window title is \"$title\", not \"$1\""
    echo "ok: $1"
}

"$helper" picture "$work/leaf.bmp" || fail "could not write the test picture"
cd "$work"
start_program "$program"

expect_title "ミルベナ"
main=$found
xdotool windowsize "$main" 1020 730
sleep 0.5
read -r mx my < <(origin_of "$main")
panel_x=$((mx + 16)) panel_y=$((my + 512)) # Frame4's origin in screen pixels

click $((panel_x + 376 + 52)) $((panel_y + 24 + 12)) # 読み込み (Command7)
expect_title "画像指定"
chooser=$found
xdotool windowfocus --sync "$chooser" 2>/dev/null
xdotool key Tab Tab Down Return # loads the picture and closes the chooser
sleep 0.5

click $((panel_x + 864 + 56)) $((panel_y + 80 + 12)) # 計算を実施 (Command8) with nothing counted
expect_title "エラーメッセージ"
message=$found
xdotool windowfocus --sync "$message" 2>/dev/null
xdotool key Return
sleep 0.3

click $((panel_x + 864 + 56)) $((panel_y + 16 + 12)) # 基準値入力 (Command5)
expect_title "基準値"
prompt=$found
xdotool windowfocus --sync "$prompt" 2>/dev/null
xdotool type "10"
xdotool key Return
sleep 0.3
"$helper" grab "$shots/captions-panel.png"

# A count on the blank canvas is over at once; the strip's climb then takes
# most of a second, long enough for a screenshot half-way up.
click_now() { xdotool mousemove --sync "$1" "$2" click 1; }
click_now $((panel_x + 376 + 52)) $((panel_y + 152 + 12)) # 処理開始 (Command1)
sleep 0.35
"$helper" grab "$shots/captions-climb.png"
sleep 1

click $((panel_x + 864 + 56)) $((panel_y + 168 + 12)) # いいえ (Command4)
expect_title "測定結果"
results=$found
read -r rx ry < <(origin_of "$results")
click $((rx + 480 + 104)) $((ry + 8 + 24)) # 終了 (Command2)
program_ends || fail "the exit button did not end the program"
echo "PASS: five captions exactly as given"
