#!/usr/bin/env bash
# Sets up the machine, builds with Clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (set BUILD_DIR to build elsewhere) and
# runs the whole test suite there. Any finding fails its test; the one leak let
# through is fontconfig's own (cmake/lsan.supp). Extra arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$root/build-asan}"
export BUILD_TYPE=Debug
export CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DCIRCLE_SANITIZE=address,undefined -DCIRCLE_BUILD_BENCHMARKS=OFF ${CMAKE_ARGS:-}"
# For the tests and for the test listing the build itself runs.
export LSAN_OPTIONS="suppressions=$root/cmake/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$root/scripts/test.sh" "$@"
