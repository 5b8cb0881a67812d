#!/usr/bin/env bash
# Sets up the machine, builds, starts the stand-in server and runs the app against it:
# in a window where a display exists, else offscreen, saving the stage as PNG files
# in out/screens/ every two seconds. Extra arguments go to the app (see --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
port="${CIRCLE_PORT:-8642}"
"$root/scripts/setup.sh"
BUILD_DIR="$build" "$root/scripts/build.sh"

mkdir -p "$root/out"
"$build/server/circle-server" --port "$port" --data "$root/out/server-data" > "$root/out/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
echo "stand-in server on http://127.0.0.1:$port/ (log: out/server.log, demo codes: server/README.md)"

mode=()
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  mode=(--offscreen --screenshots "$root/out/screens")
  echo "no display: running offscreen, screenshots in out/screens/ (Ctrl-C to stop)"
fi
"$build/src/app/circle" --root-url "http://127.0.0.1:$port/" --storage "$root/out/app-data" "${mode[@]}" "$@"
