#!/usr/bin/env bash
# Runs the end-to-end tests: the real quor window under Xvfb, on its own
# session bus, driven through WebKitWebDriver. With no arguments the files
# are spread over QUOR_E2E_SHARDS shards (default: half the cores, at most 4),
# each with its own X display and session bus, so windows, dialogs and
# xdotool never meet; the files of one shard run one after another, and a
# file with a bound of its own has a shard to itself.
set -euo pipefail
cd "$(dirname "$0")/.."
export WEBKIT_DISABLE_COMPOSITING_MODE=1
export WEBKIT_DISABLE_DMABUF_RENDERER=1
export NO_AT_BRIDGE=1

run_node() { # display number, time-out in ms, then the files
  local display=$1 timeout=$2
  shift 2
  (($#)) || return 0
  xvfb-run -n "$display" -s "-screen 0 1600x1000x24" dbus-run-session -- \
    node --test --test-concurrency=1 --test-timeout="$timeout" "$@"
}

# Node bounds a file's whole run by the test time-out too, and its tests
# inherit it: 120 s. A file whose tests must wait longer (a back office held
# past its one-minute limit) names its own bound on its first line,
# "// e2e-timeout: SECONDS", and runs with that bound on its own.
own_timeout() {
  head -1 "$1" | sed -n 's#^// e2e-timeout: \([0-9][0-9]*\)$#\1000#p'
}

run_files() { # display number, then the files
  local display=$1
  shift
  local plain=() own=() file status=0
  for file in "$@"; do
    if [[ -n $(own_timeout "$file") ]]; then own+=("$file"); else plain+=("$file"); fi
  done
  run_node "$display" 120000 "${plain[@]}" || status=$?
  for file in "${own[@]}"; do
    run_node "$display" "$(own_timeout "$file")" "$file" || status=$?
  done
  return "$status"
}

# A display number no X server holds, from `from` up.
free_display() {
  local n=$1
  while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
  echo "$n"
}

if (($#)); then
  run_files "$(free_display 120)" "$@"
  exit
fi

# A file with a bound of its own waits for minutes: it gets a shard of its
# own beside the others, so the whole run is not that much longer.
files=() long=()
for file in web/tests/e2e/*.test.mjs; do
  if [[ -n $(own_timeout "$file") ]]; then long+=("$file"); else files+=("$file"); fi
done
cores=$(nproc)
shards=${QUOR_E2E_SHARDS:-$(((cores / 2) < 4 ? (cores / 2) : 4))}
((shards < 1)) && shards=1
((shards > ${#files[@]})) && shards=${#files[@]}

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
display=120
shard_lists=()
for file in "${long[@]}"; do shard_lists+=("$file"); done
for ((shard = 0; shard < shards; shard++)); do
  list=""
  for ((i = shard; i < ${#files[@]}; i += shards)); do list+="${files[i]} "; done
  shard_lists+=("$list")
done
for ((shard = 0; shard < ${#shard_lists[@]}; shard++)); do
  display=$(free_display "$display")
  # shellcheck disable=SC2086 # the list holds file names without blanks
  run_files "$display" ${shard_lists[shard]} >"$logs/$shard.log" 2>&1 &
  pids+=($!)
  display=$((display + 1))
  sleep 1 # lets this shard's X server take its display before the next looks
done

failed=0
for ((shard = 0; shard < ${#shard_lists[@]}; shard++)); do
  status=0
  wait "${pids[shard]}" || status=$?
  echo "=== end-to-end shard $((shard + 1)) of ${#shard_lists[@]} (exit $status)"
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
run_files "$(free_display "$display")" "${again[@]}" >"$logs/again.log" 2>&1 || status=$?
cat "$logs/again.log"
echo "=== end-to-end, second try (exit $status)"
summary "$logs/again.log"
if ((status == 0)); then
  echo "end-to-end: passed on the second try; the first try's failures above are flaky tests to mend"
fi
exit "$status"
