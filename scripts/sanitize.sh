#!/usr/bin/env bash
# Sets up the machine, builds with Clang 19 under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (set BUILD_DIR to build elsewhere) and
# runs the whole test suite there. Any finding fails its test; the leaks let through
# are fontconfig's and glibc's resolver's own (cmake/lsan.supp). Extra arguments go
# to ctest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$root/build-asan}"
export BUILD_TYPE=Debug
# Clang 19, not Debian's default 14: LeakSanitizer before LLVM 17 guesses the extent
# of a dynamically loaded library's thread-local block from the 16 bytes before it,
# reads garbage there and crashes at exit (cmake/Sanitizers.cmake tells more).
export CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++-19 -DCIRCLE_SANITIZE=address,undefined -DCIRCLE_BUILD_BENCHMARKS=OFF ${CMAKE_ARGS:-}"
# For the tests and for the test listing the build itself runs.
export LSAN_OPTIONS="suppressions=$root/cmake/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The symbolizer of the same release as the runtime, for the reports' stack traces.
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-19
exec "$root/scripts/test.sh" "$@"
