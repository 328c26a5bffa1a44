#!/usr/bin/env bash
# Runs a real-window test, and once more if it fails. These drive a real X
# server, a window manager and the real program with timed clicks, which a
# loaded machine (a sanitizer build, the compiler next door) now and then
# outpaces. A test that fails twice fails; a skip (77) stays a skip; the
# output of both runs shows.
#   once-more.sh SCRIPT ARGUMENTS...
bash "$@"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "--- $(basename "$1") ended with status $status; run once more"
    sleep 2
    bash "$@"
    status=$?
fi
exit $status
