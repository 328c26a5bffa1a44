# Sourced by the real-window tests: a private X server under Xvfb, the
# program started in it with its output kept, and the waits and clicks each
# of these tests needs.
#   need_tools TOOL...         skips the test (exit 77) when one is missing
#   start_xsession             makes $work, starts Xvfb and exports DISPLAY;
#                              all of it is undone when the test ends
#   start_program PROGRAM      starts it in the current folder: $program_pid
#   program_ends               waits up to 5 s for the program to end by itself
#   fail MESSAGE               ends the test, showing what the program and
#                              the X server printed
#   window_of TITLE            waits for a window titled exactly so: its id
#   origin_of WINDOW           its top left corner on the screen: "X Y"
#   click X Y                  a left click there, then a moment to react

need_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

start_xsession() {
    work=$(mktemp -d)
    program_pid=""
    # Xvfb picks a free display itself and writes its number: a display chosen
    # at random could be one another test's server holds, and vanish with it.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    trap stop_xsession EXIT
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=:$(head -1 "$work/display")
    export DISPLAY=$display
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

stop_xsession() {
    [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}

# The test picture leaf.bmp in the work folder, and where to click, from the
# windows' own layout: Command7_x, Image1_y, ... as shell variables.
# $helper is the e2e helper program.
prepare_picture_and_layout() {
    "$helper" picture "$work/leaf.bmp" || fail "could not write the test picture"
    local layout
    layout=$("$helper" layout 2>/dev/null) || fail "could not read the windows' layout"
    eval "$layout"
}

start_program() {
    "$1" >>"$work/program.log" 2>&1 &
    program_pid=$!
}

program_ends() {
    for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    ! kill -0 "$program_pid" 2>/dev/null
}

fail() {
    echo "FAIL: $*"
    echo "--- what the program printed:"
    cat "${work-}/program.log" 2>/dev/null
    echo "--- the X server (${display-}):"
    cat "${work-}/xvfb.log" 2>/dev/null
    kill -0 "${xvfb-}" 2>/dev/null || echo "(it has ended)"
    exit 1
}

window_of() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

origin_of() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$X $Y"; }
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.3; }
