#!/usr/bin/env bash
# Fails when the runtime's folders include each other in a cycle, and prints it.
# Each include of "runtime/<area>/..." or "<area>/..." (an internal header) is an
# edge from the including file's area to <area>.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../layering/report_cycles.sh"
runtime_dir=${1:?usage: folder_cycles.sh SRC_RUNTIME_DIR}
cd "$runtime_dir"

area_of() {  # include/runtime/<area>/X.h and <area>/X.cpp both belong to <area>
    local path=${1#./}
    path=${path#include/runtime/}
    echo "${path%%/*}"
}

sources() {
    find . -type f \( -name '*.h' -o -name '*.cpp' \)
}

edges=$(sources | while read -r file; do
        from=$(area_of "$file")
        sed -nE 's@^[[:space:]]*#[[:space:]]*include[[:space:]]*"(runtime/)?([a-z]+)/[^"]*".*@\2@p' "$file" |
            while read -r to; do
                if [ "$to" != "$from" ] && { [ -d "$to" ] || [ -d "include/runtime/$to" ]; }; then
                    echo "$from $to"
                fi
            done
    done | sort -u)

report_cycles "the runtime's" "$edges"
