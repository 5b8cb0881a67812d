#!/usr/bin/env bash
# Fails when the app's folders include each other in a cycle, and prints it.
# Each include of "<folder>/X.h" (from the app's root) is an edge from the including
# file's folder to <folder>. A file at the root stands alone, named by its stem: the
# entry object there sits above every folder, the small aids beside it below them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../layering/report_cycles.sh"
app_dir=${1:?usage: folder_cycles.sh SRC_APP_DIR}
cd "$app_dir"

unit_of() {  # views/list/ListScroller.cpp -> views/list; Main.cpp -> Main
    local path=${1#./}
    case $path in
        */*) echo "${path%/*}" ;;
        *) echo "${path%.*}" ;;
    esac
}

edges=$(find . -type f \( -name '*.h' -o -name '*.cpp' \) | while read -r file; do
        from=$(unit_of "$file")
        sed -nE 's@^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*@\1@p' "$file" |
            while read -r included; do
                [ -f "$included" ] || continue  # the runtime's headers, the standard's
                to=$(unit_of "$included")
                if [ "$to" != "$from" ]; then echo "$from $to"; fi
            done
    done | sort -u)

report_cycles "the app's" "$edges"
