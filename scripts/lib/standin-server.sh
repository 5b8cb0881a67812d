# shellcheck shell=bash
# Starting the stand-in server from a script. Sourced by bash scripts, after
# processes.sh (the server is one of the script's children).
#
# start_standin_server SERVER PORT DATA_DIR LOG [OPTION...]
#   Starts SERVER (the circle-server binary) on 127.0.0.1:PORT over DATA_DIR, its
#   output in LOG, and waits up to STANDIN_SERVER_WAIT seconds (default 10) until
#   it listens. Then it prints where it listens, keeps the pid in $standin_server_pid
#   and returns 0. Otherwise (the port is taken, it failed or stayed silent) it
#   prints one line on stderr with the server's own error, ends it and returns 1.

start_standin_server() {
  local server="$1" port="$2" data="$3" log="$4"
  shift 4
  local seconds="${STANDIN_SERVER_WAIT:-10}" line status
  start_child "$server" --port "$port" --data "$data" "$@" >"$log" 2>&1
  # shellcheck disable=SC2154 # set by start_child (processes.sh)
  standin_server_pid=$child_pid
  status=0
  line="$(wait_for_line "$log" 'listening on ' "$standin_server_pid" "$seconds")" || status=$?
  case $status in
    0)
      echo "stand-in server listening on ${line##*listening on } (log: $log)"
      return 0
      ;;
    1) echo "stand-in server: ended before listening on port $port: $(tail -n 1 "$log")" >&2 ;;
    *) echo "stand-in server: not listening on port $port after $seconds s, stopped (output in $log)" >&2 ;;
  esac
  stop_child "$standin_server_pid"
  return 1
}
