#!/usr/bin/env bash
# A save killed at random moments never tears Zelk.dat: the real program,
# under Xvfb and driven with xdotool, loads a long data file and saves it
# again (so the list is long), and is killed with SIGKILL after a random
# delay. Each time the file must be its old bytes, or its old bytes with
# every record appended.
#   kill-save.sh MIRUBENA
set -u
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
need_tools Xvfb xdotool
start_xsession

now_ms() { date +%s%3N; }

# The old file (30 MB): 2^19 copies of one record in CP932, then one of a second
# kind, so a record cut anywhere shows.
cd "$work"
printf '\x81\x99leaf.jpg 12.3\x82\x83\x82\x8d2 \x81\x69 \x93\x5f\x82\xcc\x90\x94\xa5\xa52456\x8c\xc2 \x81\x6a  10:05\r\n' >line
for _ in $(seq 19); do cat line line >twice && mv twice line; done
printf '\x81\x9alast.jpg 1.0\r\n' >>line
mv line old.dat
cat old.dat old.dat >new.dat # what a whole save makes of it: the list is the file's own lines

# Starts the program on the old file, opens the results window, loads, and
# clicks save; t0 is the moment of the click. On a busy machine a window can
# be late or a click missed: such a start is ended and tried again, as it is
# not what this test is about.
try_start_save() {
    cp old.dat Zelk.dat
    start_program "$program"
    main=$(window_of "ミルベナ") || return 1
    xdotool windowsize --sync "$main" 1020 730
    sleep 0.5
    read -r mx my < <(origin_of "$main")
    xdotool mousemove --sync $((mx + 16 + 864 + 56)) $((my + 512 + 168 + 12)) click 1 # いいえ
    results=$(window_of "測定結果") || return 1
    sleep 0.5
    read -r rx ry < <(origin_of "$results")
    xdotool mousemove --sync $((rx + 248 + 52)) $((ry + 8 + 24)) click 1 # データ読み込み
    xdotool mousemove --sync $((rx + 136 + 52)) $((ry + 8 + 24)) click 1 # データ保存
    # The loaded rows are in the file already: はい (the default) appends
    # them again, the whole list as laid out.
    question=$(window_of "エラーメッセージ") || return 1
    xdotool windowfocus --sync "$question" 2>/dev/null
    xdotool key Return
    t0=$(now_ms)
}
start_save() {
    for _ in 1 2 3; do
        try_start_save && return 0
        kill -9 "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null
    done
    fail "the program's windows did not appear three times running"
}

same() { cmp -s "$1" "$2"; }

# One whole save first, to learn how long load and save take here.
start_save
new_size=$(stat -c %s new.dat)
for _ in $(seq 1000); do [ "$(stat -c %s Zelk.dat)" = "$new_size" ] && break; sleep 0.01; done
span=$(($(now_ms) - t0))
same Zelk.dat new.dat || fail "an undisturbed save did not give the old bytes and every record"
kill -9 "$program_pid"; wait "$program_pid" 2>/dev/null
echo "load and save take about $span ms"

old=0 saved=0 during=0
for round in $(seq 12); do
    start_save
    delay=$((RANDOM % (2 * span + 1)))
    while [ $(($(now_ms) - t0)) -lt "$delay" ]; do sleep 0.01; done
    # The new file is written unnamed until it is complete: an open deleted
    # file in this folder means the kill fell in the middle of the writing.
    ls -l /proc/"$program_pid"/fd 2>/dev/null | grep -q "$work/.*(deleted)" && during=$((during + 1))
    kill -9 "$program_pid"; wait "$program_pid" 2>/dev/null
    if same Zelk.dat old.dat; then
        old=$((old + 1))
    elif same Zelk.dat new.dat; then
        saved=$((saved + 1))
    else
        fail "round $round, killed after $delay ms: Zelk.dat is neither the old bytes nor the whole save ($(stat -c %s Zelk.dat) bytes)"
    fi
    rm -f Zelk.dat.*
done
echo "killed 12 saves: $old left the old file, $saved the whole save, $during while writing"
echo "PASS: no save was torn"
