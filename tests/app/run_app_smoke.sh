#!/usr/bin/env bash
# Runs the app binary as a user would, for a few seconds: offscreen with
# screenshots, and in a window under a virtual X server.
set -euo pipefail
app="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

"$app" --offscreen --screenshots "$out/screens" --storage "$out/data" --quit-after 2.5
ls "$out/screens"/stage-*.png >/dev/null

if command -v xvfb-run >/dev/null; then
  xvfb-run -a "$app" --window --storage "$out/data" --quit-after 1.5
fi
echo "app smoke run: ok"
