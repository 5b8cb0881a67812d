#!/usr/bin/env bash
# Runs the app binary as a user would, for a few seconds: offscreen with
# screenshots, and in a window under a virtual X server of its own. Also checks
# that a malformed option stops it at once with a message naming the option.
# Every process it starts ends with it, also when a step fails.
set -euo pipefail
app="$1"
# shellcheck source=scripts/lib/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/processes.sh"
out="$(mktemp -d)"
trap 'end_children; rm -rf "$out"' EXIT
# A run that outlasts this has hung: end it rather than wait for CTest's timeout.
bounded=(timeout --kill-after=5 30)
# No server answers here: a loopback port nobody listens on refuses the app's loads at
# once, where the build's address would wait on a name lookup.
no_server=(--root-url http://127.0.0.1:9/)

if "$app" --offscreen --size 10x20junk 2>"$out/refusal"; then
  echo "app smoke run: a malformed --size was taken" >&2
  exit 1
fi
grep -q -- '--size: "10x20junk"' "$out/refusal"

run_child "${bounded[@]}" "$app" "${no_server[@]}" --offscreen --screenshots "$out/screens" --storage "$out/data" --quit-after 2.5
ls "$out/screens"/stage-*.png >/dev/null

if command -v Xvfb >/dev/null; then
  # Xvfb writes its display number to the file once it takes connections.
  start_child Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display"
  xvfb=$child_pid
  display="$(wait_for_line "$out/display" '^[0-9]+$' "$xvfb" 10)"
  DISPLAY=":$display" run_child "${bounded[@]}" "$app" "${no_server[@]}" --window --storage "$out/data" --quit-after 1.5
  stop_child "$xvfb"
fi
echo "app smoke run: ok"
