#!/usr/bin/env bash
# Sets up the machine, builds the app and the server (scripts/test.sh builds the
# tests and benchmarks), starts the stand-in server and, once it listens, runs
# the app against it: in a window where a display exists, else offscreen, saving the
# stage as PNG files in out/screens/ every two seconds. Extra arguments go to the app
# (see --help). The server stops with the app, or with this script.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
port="${CIRCLE_PORT:-8642}"
# shellcheck source=scripts/lib/processes.sh
source "$root/scripts/lib/processes.sh"
# shellcheck source=scripts/lib/standin-server.sh
source "$root/scripts/lib/standin-server.sh"
"$root/scripts/setup.sh"
BUILD_DIR="$build" "$root/scripts/build.sh" circle circle-server

mkdir -p "$root/out"
if ! start_standin_server "$build/server/circle-server" "$port" "$root/out/server-data" "$root/out/server.log"; then
  echo "run.sh: the app needs the stand-in server (CIRCLE_PORT=9000 scripts/run.sh picks another port)" >&2
  exit 1
fi
echo "demo access codes: server/README.md"

mode=()
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  mode=(--offscreen --screenshots "$root/out/screens")
  echo "no display: running offscreen, screenshots in out/screens/ (Ctrl-C to stop)"
fi
run_child "$build/src/app/circle" --root-url "http://127.0.0.1:$port/" --storage "$root/out/app-data" "${mode[@]}" "$@"
