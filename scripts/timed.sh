#!/usr/bin/env bash
# Runs a part of the tests and says how long it took, wall time, on its own
# line and into a file that `make test` prints again at its end.
# Usage: timed.sh TIMES-FILE PART COMMAND [ARGUMENTS...]
set -uo pipefail
times=$1 part=$2
shift 2
start=$(date +%s)
"$@"
status=$?
line="test time: $part $(($(date +%s) - start)) s (exit $status, $(nproc) cores)"
echo "$line"
mkdir -p "$(dirname "$times")" && echo "$line" >>"$times"
exit "$status"
