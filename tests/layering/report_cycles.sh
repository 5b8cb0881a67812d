# Sourced by the folder-cycle checks: `report_cycles WHOSE EDGES` fails when the
# edges ("from to", one a line) close a cycle, and prints the folders on it.
report_cycles() {
    local whose=$1 edges=$2 errors
    if ! errors=$(echo "$edges" | tsort 2>&1 >/dev/null); then
        echo "$whose folders include each other in a cycle:"
        echo "$errors" | sed -n 's/^tsort: //p' | grep -v 'input contains a loop'
        exit 1
    fi
    echo "no cycle between $whose folders ($(echo "$edges" | wc -l) edges)"
}
