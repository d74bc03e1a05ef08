#!/usr/bin/env bash
# Opens the program. When the fake back office is there, it is started on
# loopback first (port 8787, the one `make run` builds the page with) and
# stopped when the window closes.
set -euo pipefail
cd "$(dirname "$0")/.."
backoffice_pid=""
if [[ -f fake-backoffice/package.json ]]; then
  (cd fake-backoffice && PORT=8787 exec node src/main.mjs) &
  backoffice_pid=$!
  trap 'kill "$backoffice_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    if (exec 3<>/dev/tcp/127.0.0.1/8787) 2>/dev/null; then break; fi
    if ! kill -0 "$backoffice_pid" 2>/dev/null; then
      echo "The fake back office did not start (is port 8787 in use?)" >&2
      exit 1
    fi
    sleep 0.2
  done
fi
build/quor "$@"
