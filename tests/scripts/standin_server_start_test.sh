#!/usr/bin/env bash
# The stand-in server start of scripts/run.sh: it says where the server listens; a
# taken port, or a server that never listens, is reported in one line with the
# server's own words, and the server it started does not stay behind.
set -euo pipefail
server="$1"
# shellcheck source=scripts/lib/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/processes.sh"
# shellcheck source=scripts/lib/standin-server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/standin-server.sh"
out="$(mktemp -d)"
trap 'end_children; rm -rf "$out"' EXIT

fail() {
  echo "stand-in server start: $*" >&2
  exit 1
}
gone() { ! kill -0 "$1" 2>/dev/null; }

# A free port: the first of a few random ones that the server takes.
port=""
for _ in 1 2 3 4 5; do
  candidate=$((20000 + RANDOM % 20000))
  if start_standin_server "$server" "$candidate" "$out/data" "$out/first.log" >"$out/first.out" 2>&1; then
    port=$candidate
    break
  fi
done
[[ -n $port ]] || fail "no server listened: $(cat "$out/first.out")"
first=$standin_server_pid
grep -qxF "stand-in server listening on http://127.0.0.1:$port/ (log: $out/first.log)" "$out/first.out" ||
  fail "unexpected report: $(cat "$out/first.out")"

# The port is taken now.
if start_standin_server "$server" "$port" "$out/data-2" "$out/second.log" >"$out/second.out" 2>&1; then
  fail "a second server took port $port"
fi
grep -qF "stand-in server: ended before listening on port $port: circle-server: cannot listen on 127.0.0.1:$port" \
  "$out/second.out" || fail "unexpected report: $(cat "$out/second.out")"
[[ $(wc -l <"$out/second.out") -eq 1 ]] || fail "more than one line: $(cat "$out/second.out")"
gone "$standin_server_pid" || fail "the refused server still runs"
gone "$first" && fail "the first server ended"

# A server that never says it listens is stopped once the wait is over.
printf '#!/bin/sh\nexec sleep 60\n' >"$out/silent-server"
chmod +x "$out/silent-server"
if STANDIN_SERVER_WAIT=1 start_standin_server "$out/silent-server" "$port" "$out/data-3" "$out/silent.log" \
  >"$out/silent.out" 2>&1; then
  fail "a silent server was taken as listening"
fi
grep -qF "stand-in server: not listening on port $port after 1 s, stopped" "$out/silent.out" ||
  fail "unexpected report: $(cat "$out/silent.out")"
gone "$standin_server_pid" || fail "the silent server still runs"

stop_child "$first"
gone "$first" || fail "the first server outlived stop_child"
echo "stand-in server start: ok"
