#!/usr/bin/env bash
# The main window maximised by a real window manager (openbox) on a
# 1366 x 768 laptop screen with a 40-pixel taskbar: every control of the panel
# lies inside the window and shows on the X screen; restored, the window is
# its small laid-out self again. Screenshots fitted-*.png stay in the build
# folder.
#   fitted-window.sh MIRUBENA E2E_HELPER SCREENSHOT_DIR
set -u
program="$1" helper="$2" shots="$3"
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
need_tools Xvfb xdotool xprop xwininfo openbox

# As start_xsession, on the laptop's screen.
work=$(mktemp -d)
program_pid="" wm=""
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
stop() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    stop_xsession
}
trap stop EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -1 "$work/display")
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# The window manager, keeping free what Windows' taskbar (40 pixels) and its
# taller title bar (31 pixels to openbox's 19) take: a maximised window's
# client area is 1366 x 697 as on the classroom's laptops.
sed 's|<bottom>0</bottom>|<bottom>52</bottom>|' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
HOME=$work openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
wm=$!
# A loaded machine can take seconds to start it; it is running once it has
# announced itself on the root window twice, half a second apart.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }
for _ in $(seq 40); do wm_running && sleep 0.5 && wm_running && break; sleep 0.5; done
wm_running || fail "openbox did not start: $(kill -0 "$wm" 2>/dev/null || echo ended) $(cat "$work/openbox.log")"

cd "$work"
start_program "$program"
main=$(window_of "ミルベナ") || fail "the main window did not appear"
# Framed by the window manager before its title bar is clicked.
for _ in $(seq 100); do
    xprop -id "$main" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break
    sleep 0.1
done
sleep 1
size_of() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$WIDTH $HEIGHT"; }
# The client area's top left on the screen (xdotool adds the frame to it once more).
client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'
}
read -r w0 h0 < <(size_of "$main")
read -r mx0 my0 < <(client_origin "$main")
"$helper" grab "$shots/fitted-1-normal.png"

# Maximised as a pupil does it: a double click on the title bar (again if a
# loaded machine let the two clicks drift further apart than a double click).
maximised() { xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED_HORZ; }
read -r mx my < <(client_origin "$main")
for _ in 1 2 3; do
    xdotool mousemove --sync $((mx + 200)) $((my - 8)) click --repeat 2 --delay 100 1
    for _ in $(seq 50); do maximised && break; sleep 0.1; done
    maximised && break
done
maximised || fail "the window manager did not maximise the window"
sleep 1
read -r mx my < <(client_origin "$main")
read -r w h < <(size_of "$main")
echo "maximised: client area $w x $h at $mx $my (normal $w0 x $h0)"
[ "$w" = 1366 ] && [ "$h" = 697 ] || fail "the client area is $w x $h, not a maximised laptop's"
"$helper" grab "$shots/fitted-2-maximised.png" || fail "no screenshot"
shot="$shots/fitted-2-maximised.png"

# Where every control of the panel is at this size, and that it shows there.
"$helper" fitted "$w" "$h" >"$work/fitted" 2>/dev/null || fail "could not read the fitted layout"
[ "$(wc -l <"$work/fitted")" -gt 40 ] || fail "the fitted layout lists too few controls"
while read -r name x y cw ch fill; do
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + cw)) -le "$w" ] && [ $((y + ch)) -le "$h" ] ||
        fail "$name ($x $y, $cw x $ch) runs past the $w x $h window"
    if [ "$fill" != "-" ]; then
        n=$("$helper" count "$shot" "$fill" $((mx + x)) $((my + y)) "$cw" "$ch")
        [ "$n" -ge $((cw * ch / 3)) ] || fail "$name shows $n pixels of its colour $fill, not a third of $cw x $ch"
    fi
done <"$work/fitted"
# The panel's last rows, the yellow below はい／いいえ, are on the screen.
read -r _ fx fy fw fh _ < <(grep '^Frame4 ' "$work/fitted")
n=$("$helper" count "$shot" FFFF80 $((mx + fx)) $((my + fy + fh - 3)) "$fw" 3)
[ "$n" -ge $((fw * 3 * 8 / 10)) ] || fail "the panel's bottom edge is cut off ($n yellow pixels)"
echo "ok: every control of the panel inside the maximised window"

# Restored, the window is as it opened, to the pixel.
for _ in 1 2 3; do
    xdotool mousemove --sync $((mx + 200)) $((my - 8)) click --repeat 2 --delay 100 1
    for _ in $(seq 50); do maximised || break; sleep 0.1; done
    maximised || break
done
maximised && fail "the window manager did not restore the window"
sleep 1
read -r w1 h1 < <(size_of "$main")
read -r mx1 my1 < <(client_origin "$main")
"$helper" grab "$shots/fitted-3-restored.png"
[ "$w1 $h1 $mx1 $my1" = "$w0 $h0 $mx0 $my0" ] ||
    fail "restored to $w1 x $h1 at $mx1 $my1, not $w0 x $h0 at $mx0 $my0"
"$helper" same "$shots/fitted-1-normal.png" "$shots/fitted-3-restored.png" "$mx0" "$my0" "$w0" "$h0" ||
    fail "the restored window looks different from the one that opened"
echo "PASS: the maximised window shows the whole panel; restored, it is as it opened"
