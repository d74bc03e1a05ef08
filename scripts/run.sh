#!/usr/bin/env bash
# Opens the program. When the fake back office is there, it is started on
# loopback first and stopped when the window closes.
set -euo pipefail
cd "$(dirname "$0")/.."
backoffice_pid=""
if [[ -f fake-backoffice/package.json ]]; then
  (cd fake-backoffice && exec npm start --silent) &
  backoffice_pid=$!
  trap 'kill "$backoffice_pid" 2>/dev/null || true' EXIT
  sleep 1
fi
build/quor "$@"
