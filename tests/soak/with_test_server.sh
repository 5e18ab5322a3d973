#!/usr/bin/env bash
# Usage: with_test_server.sh SERVER COMMAND...
# Starts the test server on a free loopback port, runs COMMAND with `--server URL` added, and stops the server however
# COMMAND ends. Exits with COMMAND's status, or 1 when the server does not come up. If this script is itself killed,
# a watcher stops the server within a second, so that no server is left behind.
set -euo pipefail
server=$1
shift

folder=$(mktemp -d)
# Made here, since the server's redirection may not have made them by the time they are first read.
: >"$folder/address"
: >"$folder/log"
"$server" --port 0 >"$folder/address" 2>"$folder/log" &
server_pid=$!
script_pid=$$
(
  trap '' INT TERM
  while kill -0 "$script_pid" 2>/dev/null && kill -0 "$server_pid" 2>/dev/null; do sleep 1; done
  kill "$server_pid" 2>/dev/null || true
) </dev/null >/dev/null 2>&1 &
watcher_pid=$!

stop_server() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  kill "$watcher_pid" 2>/dev/null || true
  wait "$watcher_pid" 2>/dev/null || true
  rm -rf "$folder"
}
trap stop_server EXIT

url=
for _ in {1..200}; do
  # A whole line, not the start of one.
  if read -r url <"$folder/address"; then break; fi
  url=
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "The test server did not start:" >&2
    cat "$folder/log" >&2
    exit 1
  fi
  sleep 0.05
done
if [[ -z $url ]]; then
  echo "The test server gave no address within 10 s" >&2
  exit 1
fi

status=0
"$@" --server "$url" || status=$?
if [[ -s $folder/log ]]; then
  echo "The test server said:" >&2
  cat "$folder/log" >&2
fi
exit "$status"
