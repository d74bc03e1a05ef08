#!/usr/bin/env bash
# Opens the program against the fake back office (`make run`). The fake is
# started on loopback first, on QUOR_FAKE_PORT (8787 unless set; the page is
# built for that port), and everything started here ends with the window:
# closing it or pressing Ctrl+C stops the fake and, when this script had to
# start one, the session bus, and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${QUOR_FAKE_PORT:-8787}

# Without a session bus, one is started for the program's lifetime only, so
# no bus (nor the accessibility helpers it starts) outlives the window.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" && -z "${QUOR_RUN_OWN_BUS:-}" ]]; then
  QUOR_RUN_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

# Answers 0 when the program listening on the port is our fake back office.
fake_answers() {
  timeout 1 bash -c '
    exec 3<>"/dev/tcp/127.0.0.1/$1" || exit 1
    printf "GET /__test/health HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n" >&3
    grep -q "\"service\":\"quor-fake-backoffice\"" <&3' _ "$port" 2>/dev/null
}
port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

if fake_answers; then
  echo "Quor is already running: a fake back office answers on port $port (another \`make run\`?)." >&2
  echo "Close that window first, or start this one on another port: make run QUOR_FAKE_PORT=8790" >&2
  exit 1
fi
if port_taken; then
  echo "Port $port is held by another program, so the fake back office cannot start." >&2
  echo "Stop that program, or choose another port: make run QUOR_FAKE_PORT=8790" >&2
  exit 1
fi
if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner string:ar.com.quor.desktop 2>/dev/null | grep -q 'boolean true'; then
  echo "Quor is already open in this session; close it first." >&2
  exit 1
fi

# Job control: the program runs in its own process group and holds the
# terminal, so Ctrl+C reaches it alone (it ends as if its window were closed)
# and not make, which would report an interrupted build.
set -m
(cd fake-backoffice && PORT=$port exec node src/main.mjs >/dev/null) &
backoffice_pid=$!
stop_all() {
  kill -TERM "$backoffice_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop_all EXIT
trap 'exit 0' INT TERM

# The window opens while the fake starts (the page needs it only to sign
# in); should the fake not come up, the window is closed again.
build/quor "$@" &
quor_pid=$!
(
  for _ in $(seq 200); do
    if fake_answers; then exit 0; fi
    if ! kill -0 "$backoffice_pid" 2>/dev/null; then break; fi
    sleep 0.05
  done
  echo "The fake back office did not start on port $port." >&2
  kill -TERM "$quor_pid" 2>/dev/null
  exit 1
) &
watcher_pid=$!
echo "Fake back office on http://127.0.0.1:$port; sign in with demo@quor.com.ar / demo1234. Ctrl+C or closing the window ends it."

# In the foreground the window holds the terminal: Ctrl+C reaches it alone.
set +e
fg %build/quor >/dev/null
status=$?
wait "$watcher_pid"
started=$?
set -e
((started == 0)) || exit 1
# The window closed or Ctrl+C ended it: both are a normal end.
if ((status == 130 || status == 143)); then status=0; fi
exit "$status"
