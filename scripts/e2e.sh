#!/usr/bin/env bash
# Runs the end-to-end tests: the real quor window under Xvfb, on its own
# session bus, driven through WebKitWebDriver. With no arguments the files
# run in QUOR_E2E_SHARDS shards (default: half the cores, 2 to 4), each
# with its own X display and session bus, so windows, dialogs and xdotool
# never meet; a shard runs one file at a time, the next one of a queue the
# shards share, and a file with a bound of its own has a shard to itself.
#
# Every run ends. Each file runs in a `node --test` of its own with its bound
# (node ends the file there); should it still not end QUOR_E2E_GRACE seconds
# later (30), it is killed and fails under its name. Everything a file or a
# shard starts carries a mark in its environment (QUOR_E2E_FILE,
# QUOR_E2E_SHARD, QUOR_E2E_RUN); once the file or the shard has ended, or the
# run is interrupted, whatever still holds the mark is killed by its pid
# before the log is read, so no window, WebKitWebDriver or X server is left
# behind to hold a pipe open.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$0")/.."
export WEBKIT_DISABLE_COMPOSITING_MODE=1
export WEBKIT_DISABLE_DMABUF_RENDERER=1
export NO_AT_BRIDGE=1
grace=${QUOR_E2E_GRACE:-30}

# Node bounds a file's whole run by the test time-out too, and its tests
# inherit it. A file whose tests must wait longer (a back office held past its
# one-minute limit) names its own bound on its first line,
# "// e2e-timeout: SECONDS", and runs with that bound on its own.
default_bound=240
own_timeout() {
  head -1 "$1" | sed -n 's#^// e2e-timeout: \([0-9][0-9]*\)$#\1#p'
}
bound_of() {
  local own
  own=$(own_timeout "$1")
  echo "${own:-$default_bound}"
}

# The pids of the processes whose environment holds NAME=VALUE.
marked() { # name, value
  grep -lsxzF "$1=$2" /proc/[0-9]*/environ 2>/dev/null | sed 's#^/proc/\([0-9]*\)/environ$#\1#' || true
}

# Kills what still holds the mark, by pid, and waits until it is gone (a
# zombie holds no environment). What is already on its way out (an X server
# its xvfb-run just told to end) gets three seconds first. Says what it
# ended; fails if some process outlived SIGKILL for five seconds.
end_marked() { # name, value, what for the message
  local pids names tries=30
  while mapfile -t pids < <(marked "$1" "$2") && ((${#pids[@]})) && ((tries--)); do sleep 0.1; done
  ((${#pids[@]})) || return 0
  tries=50
  names=$(for pid in "${pids[@]}"; do cat "/proc/$pid/comm" 2>/dev/null || true; done | sort | uniq -c | awk '{ printf "%s%s x%d", sep, $2, $1; sep = ", " }')
  kill -KILL "${pids[@]}" 2>/dev/null || true
  while ((tries--)); do
    mapfile -t pids < <(marked "$1" "$2")
    if ((${#pids[@]} == 0)); then
      echo "# end-to-end: ended what $3 left running: $names"
      return 0
    fi
    sleep 0.1
  done
  echo "# end-to-end: $3 left processes that do not end: ${pids[*]}"
  return 1
}

new_mark() { cat /proc/sys/kernel/random/uuid; }

# A failure in the runner's own words, so that the closing lines and the
# second try name the file.
tap_failure() { # file, message
  local at
  at=$(realpath "$1")
  printf 'not ok 1 - %s\n  ---\n  location: '\''%s:1:1'\''\n  error: '\''%s'\''\n  ...\n# fail 1\n' "$at" "$at" "$2"
}

# One file, on the display and bus of its shard.
run_file() { # file
  local file=$1 bound mark status=0 started=$SECONDS
  bound=$(bound_of "$file")
  mark=$(new_mark)
  QUOR_E2E_FILE=$mark timeout --foreground -s KILL $((bound + grace)) \
    node --test --test-concurrency=1 --test-timeout="${bound}000" "$file" || status=$?
  if ((status == 137 && SECONDS - started >= bound + grace)); then
    echo "# end-to-end: $file did not end within ${grace} s of its ${bound} s bound; it was killed"
    tap_failure "$file" "did not end within ${grace} s of its ${bound} s bound"
  fi
  end_marked QUOR_E2E_FILE "$mark" "$file" || {
    tap_failure "$file" "left processes that do not end"
    status=1
  }
  return "$status"
}

# Inside a shard's X server and bus: its files, one after another.
if [[ ${1-} == --shard ]]; then
  shift
  status=0
  for file in "$@"; do run_file "$file" || status=1; done
  exit "$status"
fi

# Inside a shard: the files of a queue the shards share, in its order, each
# run by the first shard free, until none is left. Moving a file's entry
# out of the queue is the claim: of two shards, only one can.
if [[ ${1-} == --queue ]]; then
  queue=$2 taken=$3 status=0
  for entry in "$queue"/*; do
    mv "$entry" "$taken/" 2>/dev/null || continue
    run_file "$(<"$taken/${entry##*/}")" || status=1
  done
  exit "$status"
fi

# A display number no X server holds, from `from` up.
free_display() {
  local n=$1
  while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
  echo "$n"
}

# The bound of a shard that runs these files: theirs, each with its grace, and a minute.
shard_bound() { # files
  local file bound=60
  for file in "$@"; do bound=$((bound + $(bound_of "$file") + grace + 10)); done
  echo "$bound"
}

# A shard: its own X display and session bus, bounded, and whatever it left
# (the X server, the bus) ended before it is read. What it runs is this
# script's own `--shard FILE…` or `--queue QUEUE TAKEN`.
run_shard() { # display, bound, its name in the messages, then what it runs
  local display=$1 bound=$2 name=$3 mark status=0 started=$SECONDS
  shift 3
  mark=$(new_mark)
  QUOR_E2E_RUN=$run QUOR_E2E_SHARD=$mark timeout --foreground -s KILL "$bound" \
    xvfb-run -n "$display" -s "-screen 0 1600x1000x24" dbus-run-session -- \
    bash "$self" "$@" || status=$?
  ((status == 137 && SECONDS - started >= bound)) && echo "# end-to-end: the shard of $name did not end within $bound s; it was killed"
  end_marked QUOR_E2E_SHARD "$mark" "the shard of $name" || status=1
  return "$status"
}

# A shard that runs these files, one after another.
run_files() { # display, then the files
  local display=$1
  shift
  (($#)) || return 0
  run_shard "$display" "$(shard_bound "$@")" "$*" --shard "$@"
}

# Interrupted, the run ends everything it started, shards and files alike.
# Bash runs a trap only once the command in the foreground has ended, so a
# shard always runs in the background of a `wait`, which a signal cuts short.
# The marks go only to what a shard starts, never to this script's own
# helpers (grep, sleep), which would otherwise find themselves.
run=$(new_mark)
trap 'end_marked QUOR_E2E_RUN "$run" "the interrupted run"; exit 130' INT TERM HUP
waited() {
  "$@" &
  wait $!
}

if (($#)); then
  waited run_files "$(free_display 120)" "$@"
  exit
fi

# A file with a bound of its own waits for minutes: it gets a shard of its
# own beside the others, so the whole run is not that much longer. The other
# files wait in one queue, the largest first (a file's size stands for its
# time), and each of the other shards takes the next file as soon as it is
# free: no shard idles while another still has a row of files dealt to it.
files=() long=()
for file in web/tests/e2e/*.test.mjs; do
  if [[ -n $(own_timeout "$file") ]]; then long+=("$file"); else files+=("$file"); fi
done
# Half the cores, at least two: on two cores a single shard would run the
# queue's last files alone, with one core idle while it waits on the window.
cores=$(nproc)
shards=${QUOR_E2E_SHARDS:-$(((cores / 2) < 2 ? 2 : (cores / 2) < 4 ? (cores / 2) : 4))}
((shards < 1)) && shards=1
((shards > ${#files[@]})) && shards=${#files[@]}

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
queue=$logs/queue taken=$logs/taken
mkdir "$queue" "$taken"
place=0
while read -r _ file; do
  printf '%s\n' "$file" >"$queue/$(printf %04d "$place")"
  place=$((place + 1))
done < <(for file in "${files[@]}"; do echo "$(stat -c %s "$file") $file"; done | sort -rn)
queue_bound=$(shard_bound "${files[@]}")

pids=()
display=120
start_shard() { # a long file, or --queue
  display=$(free_display "$display")
  if [[ $1 == --queue ]]; then
    run_shard "$display" "$queue_bound" "the queue's files" --queue "$queue" "$taken" >"$logs/${#pids[@]}.log" 2>&1 &
  else
    run_files "$display" "$1" >"$logs/${#pids[@]}.log" 2>&1 &
  fi
  pids+=($!)
  # Lets this shard's X server take its display (its lock file) before the
  # next looks, for at most a second.
  local tries
  for ((tries = 20; tries > 0; tries--)); do
    [[ -e /tmp/.X$display-lock ]] && break
    sleep 0.05
  done
  display=$((display + 1))
}
for file in "${long[@]}"; do start_shard "$file"; done
for ((shard = 0; shard < shards; shard++)); do start_shard --queue; done

failed=0
for ((shard = 0; shard < ${#pids[@]}; shard++)); do
  status=0
  wait "${pids[shard]}" || status=$?
  echo "=== end-to-end shard $((shard + 1)) of ${#pids[@]} (exit $status)"
  cat "$logs/$shard.log"
  ((status == 0)) || failed=1
done

# One closing line for the whole run, then what failed.
summary() {
  awk '/^# pass [0-9]+$/ { p += $3 } /^# fail [0-9]+$/ { f += $3 } END { printf "end-to-end: %d passed, %d failed\n", p, f }' "$@"
  node scripts/e2e-digest.mjs "$@"
}
summary "$logs"/[0-9]*.log
((failed)) || exit 0

# A file with a failure runs once more, alone on a fresh display: a test that
# fails only beside a busy machine is named as such below, and the run fails
# only when the second try fails too.
mapfile -t again < <(node scripts/e2e-digest.mjs --files "$logs"/[0-9]*.log)
((${#again[@]})) || exit 1
echo "=== end-to-end: trying again ${again[*]}"
status=0
waited run_files "$(free_display "$display")" "${again[@]}" >"$logs/again.log" 2>&1 || status=$?
cat "$logs/again.log"
echo "=== end-to-end, second try (exit $status)"
summary "$logs/again.log"
if ((status == 0)); then
  echo "end-to-end: passed on the second try; the first try's failures above are flaky tests to mend"
fi
exit "$status"
