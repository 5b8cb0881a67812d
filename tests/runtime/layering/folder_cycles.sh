#!/usr/bin/env bash
# Fails when the runtime's folders include each other in a cycle, and prints it.
# Each include of "runtime/<area>/..." or "<area>/..." (an internal header) is an
# edge from the including file's area to <area>.
set -euo pipefail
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

if ! errors=$(echo "$edges" | tsort 2>&1 >/dev/null); then
    echo "the runtime's folders include each other in a cycle:"
    echo "$errors" | sed -n 's/^tsort: //p' | grep -v 'input contains a loop'
    exit 1
fi
echo "no cycle between the runtime's folders ($(echo "$edges" | wc -l) edges)"
