#!/usr/bin/env bash
# The folder-cycle check on two small trees: one whose folders include each other
# round about (it must fail and name them), one layered (it must pass).
set -euo pipefail
check=$(dirname "$0")/folder_cycles.sh
fixtures=$(dirname "$0")/fixtures

if output=$(bash "$check" "$fixtures/cyclic"); then
    echo "a tree with a cycle passed: $output"
    exit 1
fi
for folder in store people views/board; do
    grep -qx "$folder" <<< "$output" || { echo "the cycle's report misses $folder: $output"; exit 1; }
done
grep -qx "views/list" <<< "$output" && { echo "a folder outside the cycle is reported: $output"; exit 1; }

output=$(bash "$check" "$fixtures/layered") || { echo "a layered tree failed: $output"; exit 1; }
echo "$output"
