#!/usr/bin/env bash
# Fails when app code could include one of the runtime's internal headers, spelt
# "<area>/<Name>.h" or "runtime/<area>/<Name>.h", or when a public header includes Qt.
# Every header outside include/ is internal; app code sees INCLUDE_PATH (the app's
# and the runtime's public include folders, separated by ':').
set -euo pipefail
runtime_dir=${1:?usage: internal_headers.sh SRC_RUNTIME_DIR CXX INCLUDE_PATH}
compiler=${2:?}
IFS=':' read -ra include_dirs <<<"${3:?}"
flags=()
for dir in "${include_dirs[@]}"; do
    flags+=("-I$dir")
done

# Preprocesses one include line as app code would, from a folder of no headers (an
# include in quotes looks in the current folder first); prints the compiler's complaint.
preprocess() {
    (cd / && echo "#include \"$1\"" | "$compiler" -std=c++20 -x c++ -E "${flags[@]}" - -o /dev/null 2>&1)
}

failed=0
if ! complaint=$(preprocess runtime/app/Runtime.h); then
    echo "the public header runtime/app/Runtime.h is not reachable: $complaint"
    exit 1
fi

cd "$runtime_dir"
qt_includes=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' include || true)
if [ -n "$qt_includes" ]; then
    echo "public headers include Qt:"
    echo "$qt_includes"
    failed=1
fi

internal=$(find . -path ./include -prune -o -type f -name '*.h' -print | sed 's@^\./@@' | sort)
for header in $internal; do
    for spelling in "$header" "runtime/$header"; do
        # Only "not found" for the header itself shows it unreachable; any other error
        # means the compiler found it.
        if complaint=$(preprocess "$spelling") ||
            ! grep -qF -e "error: $spelling: No such file" -e "'$spelling' file not found" <<<"$complaint"; then
            echo "app code reaches the internal header \"$spelling\""
            failed=1
        fi
    done
done
[ "$failed" = 0 ] && echo "app code reaches none of the $(echo "$internal" | wc -w) internal headers"
exit "$failed"
