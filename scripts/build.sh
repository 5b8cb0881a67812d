#!/usr/bin/env bash
# Configures and builds the project into build/ (set BUILD_DIR to build elsewhere,
# BUILD_TYPE for another build type, CMAKE_ARGS for further configure options).
# Arguments name the targets to build (`scripts/build.sh circle circle-server`);
# without any, everything is built.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
read -ra options <<< "${CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${options[@]}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
