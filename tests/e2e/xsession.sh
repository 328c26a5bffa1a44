# Sourced by the real-window tests: a private X server under Xvfb, the
# program started in it with its output kept, and the waits and clicks each
# of these tests needs.
#   need_tools TOOL...         skips the test (exit 77) when one is missing
#   start_xsession             makes $work, starts Xvfb and exports DISPLAY;
#                              all of it is undone when the test ends
#   start_program PROGRAM      starts it in the current folder: $program_pid
#   start_command COMMAND...   the same for a command line
#   program_ends               waits up to 5 s for the program to end by itself
#   fail MESSAGE               ends the test, showing what the program and
#                              the X server printed
#   window_of TITLE            waits for a window titled exactly so: its id
#   origin_of WINDOW           its top left corner on the screen: "X Y"
#   click X Y                  a left click there, then a moment to react
#   load_first_picture [SHOT]  読み込み, and the chooser's first file taken
#                              with the keys (a screenshot of the open chooser
#                              to SHOT)
#   trace_and_mark PAUSE       the reference square and the leaf of the test
#                              picture traced and marked in the main window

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
    program_pid="" display=""
    trap stop_xsession EXIT
    # Xvfb picks a free display itself and writes its number: a display chosen
    # at random could be one another test's server holds, and vanish with it.
    # A server that does not answer (the last test's one may still be going
    # away with the same number) is started again.
    for _ in 1 2 3; do
        : >"$work/display"
        Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
        display=:$(head -1 "$work/display")
        export DISPLAY=$display
        for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
        sleep 0.3
        xdotool getdisplaygeometry >/dev/null 2>&1 && return
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    done
}

stop_xsession() {
    [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    # The server's socket goes with it, before the next test starts its own.
    for _ in $(seq 30); do [ -e "/tmp/.X11-unix/X${display#:}" ] || break; sleep 0.1; done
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
    start_command "$1"
}

# Starts a command (the program, with what it needs in front of it) with its
# output kept: $program_pid.
start_command() {
    "$@" >>"$work/program.log" 2>&1 &
    program_pid=$!
}

# Starts the program in the work folder and waits for its main window, made
# large enough to show the whole layout; sets main, and mx my to its origin.
start_main_window() {
    cd "$work"
    start_program "$1"
    main=$(window_of "ミルベナ") || fail "the main window did not appear"
    xdotool windowsize "$main" 1020 730
    sleep 0.5
    read -r mx my < <(origin_of "$main")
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
    ls -la /tmp/.X11-unix 2>/dev/null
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

# In the main window at $mx $my: 読み込み (Command7), then in the chooser Tab
# to the file list, the first file, Enter; the chooser must close.
load_first_picture() {
    local chooser
    click $((mx + Command7_x)) $((my + Command7_y))
    chooser=$(window_of "画像指定") || fail "the chooser did not open"
    sleep 0.5
    [ -z "${1-}" ] || "$helper" grab "$1"
    xdotool windowfocus --sync "$chooser" 2>/dev/null
    xdotool key Tab Tab Down Return
    sleep 0.8
    ! xdotool search --name "^画像指定\$" >/dev/null 2>&1 || fail "the chooser did not load the picture"
}

# In the main window at $mx $my, laid out as prepare_picture_and_layout reads
# it: the reference square traced one pixel outside its edge with the left
# button, the leaf with right-button straight edges, PAUSE seconds between
# moves; then on the canvas Shift red and Ctrl green, at odd pixels so the
# black dot each click leaves falls between the grid points.
trace_and_mark() {
    local pause=$1 lx=$((mx + Image1_x)) ly=$((my + Image1_y)) cx=$((mx + Picture1_x)) cy=$((my + Picture1_y))
    xdotool mousemove --sync $((lx + 39)) $((ly + 39)) mousedown 1
    for corner in "140 39" "140 140" "39 140" "39 39"; do
        set -- $corner
        xdotool mousemove --sync $((lx + $1)) $((ly + $2))
        sleep "$pause"
    done
    xdotool mouseup 1
    for edge in "219 99 400 99" "400 99 400 340" "400 340 219 340" "219 340 219 99"; do
        set -- $edge
        # No --sync here: each edge starts where the last ended, and a move to
        # where the pointer already is never reports back.
        xdotool mousemove $((lx + $1)) $((ly + $2)) mousedown 3
        sleep "$pause"
        xdotool mousemove $((lx + $3)) $((ly + $4))
        sleep "$pause"
        xdotool mouseup 3
    done
    sleep 0.3
    xdotool mousemove --sync $((cx + 91)) $((cy + 91)) keydown shift click 1 keyup shift
    sleep 0.3
    xdotool mousemove --sync $((cx + 301)) $((cy + 201)) keydown ctrl click 1 keyup ctrl
    sleep 0.3
}
