#!/usr/bin/env bash
# Started from the desktop menu (--menu) with a home folder that does not
# exist: the program says so in its own message box and still starts, in the
# folder it was started in.
#   menu-start.sh MIRUBENA
set -u
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
need_tools Xvfb xdotool
start_xsession

cd "$work"
start_command env HOME="$work/no-such-home" "$program" --menu
message=$(window_of "エラーメッセージ") || fail "no message about the missing home folder"
xdotool windowfocus --sync "$message" 2>/dev/null
xdotool key Return
window_of "ミルベナ" >/dev/null || fail "the main window did not appear after the message"
[ ! -e "$work/no-such-home" ] || fail "the missing home folder was made"
echo "PASS: a missing home folder is told, and the program starts"
