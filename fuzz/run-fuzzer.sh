#!/usr/bin/env bash
# run-fuzzer.sh FUZZER SEED_CORPUS SECONDS
# Runs a fuzzer from a scratch copy of its seed corpus, so the repository's
# corpus stays small; a crash leaves its input in the scratch folder.
set -eu
fuzzer="$1" seeds="$2" seconds="$3"
work=$(mktemp -d)
cp -r "$seeds"/. "$work/"
cd "$work"
if "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" "$work"; then
    rm -rf "$work"
else
    echo "Crash input kept in $work"
    exit 1
fi
