# shellcheck shell=bash
# Child processes that end with the script that started them. Sourced by bash
# scripts; it installs the script's EXIT, INT and TERM traps.
#
# start_child CMD...  runs CMD in the background and remembers it; its pid is in
#                     $child_pid.
# wait_child PID      waits for that child, forgets it and gives its status. A signal
#                     to the script is still handled at once, unlike with a
#                     foreground command.
# run_child CMD...    start_child, then wait_child.
# stop_child PID      ends that child and waits for it.
# end_children        ends every remembered child and waits for it. Runs on exit,
#                     whichever way the script ends, so that nothing outlives it.
# wait_for_line FILE PATTERN PID SECONDS
#                     prints the first line of FILE that matches PATTERN (grep -E)
#                     once it appears; fails with 1 when PID has ended without it,
#                     with 2 when SECONDS have passed.
#
# A child is forgotten once waited for: its pid may then belong to another process.

children=()

start_child() {
  "$@" &
  child_pid=$!
  children+=("$child_pid")
}

wait_child() {
  local pid="$1" status=0 kept=() other
  wait "$pid" || status=$?
  for other in "${children[@]}"; do
    [[ $other == "$pid" ]] || kept+=("$other")
  done
  children=("${kept[@]}")
  return "$status"
}

run_child() {
  start_child "$@"
  wait_child "$child_pid"
}

stop_child() {
  kill "$1" 2>/dev/null || true
  wait_child "$1" || true
}

end_children() {
  local pid
  for pid in "${children[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${children[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  children=()
}

wait_for_line() {
  local file="$1" pattern="$2" pid="$3" seconds="$4" line tick
  # A real process on the wall clock: look ten times a second.
  for ((tick = 0; tick <= seconds * 10; tick++)); do
    if line="$(grep -m1 -E -- "$pattern" "$file" 2>/dev/null)"; then
      printf '%s\n' "$line"
      return 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      # It may have written the line just before it ended.
      line="$(grep -m1 -E -- "$pattern" "$file" 2>/dev/null)" || return 1
      printf '%s\n' "$line"
      return 0
    fi
    sleep 0.1
  done
  return 2
}

trap end_children EXIT
# Bash runs the EXIT trap when the script exits, not when a signal kills it.
trap 'exit 130' INT
trap 'exit 143' TERM
