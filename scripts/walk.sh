#!/usr/bin/env bash
# Walks the whole app as its users would: starts the stand-in server and, for each
# demo role, the app in a virtual display (Xvfb) from a fresh storage folder; signs in
# through the window and taps its way through the side menu, the dashboard's buttons
# and one row of each list, saving the window as a PNG at each stop in build/walk/.
# It fails when a tap changes nothing on screen, when a screen is all one colour, or
# when the app dies. Sets up the machine and builds the app and the server in build/
# (BUILD_DIR) first; WALK_DISPLAY and WALK_PORT choose the display and the server's
# port. `scripts/walk.sh ROLE...` walks only those roles (dc, tl, grp, ceo).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
display="${WALK_DISPLAY:-:173}"
port="${WALK_PORT:-20173}"
out="$build/walk"
# shellcheck source=scripts/lib/processes.sh
source "$root/scripts/lib/processes.sh"
# shellcheck source=scripts/lib/standin-server.sh
source "$root/scripts/lib/standin-server.sh"

# The window shows the 640×1136 stage at 0.5625; taps below are in stage units.
window_width=360
window_height=639
scale_num=9
scale_den=16

# ---- the taps of each role: "STOP X Y", one tap per line, in stage units. A stop
# names the PNG of the screen the tap leads to; the screens are listed in the order
# a user reaches them. Each walk starts on the role's dashboard and ends back on it.

# The first three entries of every role's side menu, each with one row of its list.
# PCT_ROW is "X Y" of the first row of the targets list, which differs by role; the
# catalogue's row opens its description, or the head's product form (the second
# argument: the row's tap and the one that closes what it opened).
first_menu_taps() {
  cat <<EOF
menu                 50   50
pct-targets         100  440
pct-by-team         300  420
pct-row             $1
home                597   55
menu                 50   50
rankings            100  520
ranking-by-team     300  317
ranking-row         300  471
home                597   55
menu                 50   50
catalog             100  600
${2:-catalog-row         574  523
catalog-row-closed  590   42}
home                597   55
EOF
}

taps_dc() {
  first_menu_taps "117 279"
  cat <<'EOF'
menu                 50   50
actions             100  680
my-actions          300  403
home                597   55
menu                 50   50
challenges          100  760
home                597   55
menu                 50   50
team                100  840
team-row            300  210
home                597   55
menu                 50   50
profile             100 1056
home                597   55
add-action          100 1066
home                597   55
message             560 1066
home                597   55
EOF
}

# The three managers' dashboards share their layout, and their menus the entries.
# PCT_ROW and CATALOG_ROW as for first_menu_taps.
manager_taps() {
  first_menu_taps "$1" "${2:-}"
  cat <<'EOF'
menu                 50   50
actions             100  680
home                597   55
menu                 50   50
team                100  760
team-row            300  349
home                597   55
menu                 50   50
profile             100 1056
home                597   55
message             133 1066
home                597   55
challenges          507 1066
home                597   55
EOF
}

taps_tl() {
  manager_taps "117 279"
}

# The targets of the group and the head of the circle are a list of their managers.
taps_grp() {
  manager_taps "300 364"
}

# The head of the circle's menu has the settings too.
taps_ceo() {
  manager_taps "300 364" "catalog-row         300  523
catalog-row-closed   40   55"
  cat <<'EOF'
menu                 50   50
settings            263 1060
home                597   55
EOF
}

# ---- the pieces of the walk

fail() {
  echo "walk: FAILED: $*" >&2
  exit 1
}

start_display() {
  start_child Xvfb "$display" -screen 0 "${window_width}x$((window_height + 1))x24" -nolisten tcp
  export DISPLAY="$display"
  local xvfb_pid=$child_pid tick
  for ((tick = 0; tick < 50; tick++)); do
    # Our own server, not another one already on that display.
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb could not start on $display (WALK_DISPLAY picks another)"
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "no virtual display on $display"
}

# Saves the window as FILE.
screenshot() {
  import -window root -crop "${window_width}x${window_height}+0+0" +repage "$1"
}

same_picture() {
  local pixels
  pixels="$(compare -metric AE "$1" "$2" null: 2>&1)" || true
  [[ $pixels == 0 ]]
}

# Waits until two screenshots half a second apart agree (the screen's animation is
# over), at most six seconds: a dashboard that counts up never agrees. FILE holds the
# last one.
settle() {
  local file="$1" previous="$1.previous.png" tick
  sleep 1
  screenshot "$file"
  for ((tick = 0; tick < 10; tick++)); do
    mv "$file" "$previous"
    sleep 0.5
    screenshot "$file"
    same_picture "$previous" "$file" && break
  done
  rm -f "$previous"
}

# True when the pixel X,Y of the window in FILE has COLOUR ("srgb(R,G,B)").
pixel_is() {
  [[ $(convert "$1" -format "%[pixel:p{$2,$3}]" info:) == "$4" ]]
}

# The three white bars of the dashboards' menu button, top left.
menu_button_shown() {
  pixel_is "$1" 28 20 "srgb(255,255,255)" && pixel_is "$1" 28 28 "srgb(255,255,255)" &&
    pixel_is "$1" 28 36 "srgb(255,255,255)"
}

# The orange of the access screen's validate button.
access_form_shown() {
  pixel_is "$1" 40 190 "srgb(252,119,39)"
}

# Settles FILE until CHECK FILE holds, thirty looks at most: the app shows the start-up
# background while it starts and while a member's data loads. WHAT names the screen.
wait_for_screen() {
  local file="$1" check="$2" what="$3" tick
  for ((tick = 0; tick < 30; tick++)); do
    settle "$file"
    "$check" "$file" && return 0
    app_alive || fail "the app died before the $what showed; log: ${file%/*}/app.log"
  done
  fail "no $what: $file"
}

app_alive() {
  kill -0 "$app_pid" 2>/dev/null
}

# Taps at X,Y in stage units.
tap() {
  xdotool mousemove $(($1 * scale_num / scale_den)) $(($2 * scale_num / scale_den)) click 1
}

# Taps and checks the screen it leads to, saved as DIR/NN-STOP.png.
stop_at() {
  local dir="$1" stop="$2" x="$3" y="$4" after colours
  local before="$dir/.before.png"
  stop_number=$((stop_number + 1))
  after="$(printf '%s/%02d-%s.png' "$dir" "$stop_number" "$stop")"
  screenshot "$before"
  tap "$x" "$y"
  settle "$after"
  app_alive || fail "the app died after the tap '$stop' ($x,$y); log: $dir/app.log"
  same_picture "$before" "$after" && fail "the tap '$stop' ($x,$y) led nowhere: $after"
  colours="$(identify -format %k "$after")"
  [[ $colours != 1 ]] || fail "the screen after '$stop' is empty (one colour): $after"
  rm -f "$before"
  echo "  $stop"
}

start_app() {
  local dir="$1"
  start_child "$build/src/app/circle" --window --language en --root-url "http://127.0.0.1:$port/" \
    --storage "$dir/storage" >"$dir/app.log" 2>&1
  app_pid=$child_pid
  wait_for_screen "$dir/00-access.png" access_form_shown "access screen"
}

# Types CODE into the access screen's field, validates it and waits for the
# dashboard.
sign_in() {
  local dir="$1" code="$2"
  tap 320 250
  sleep 0.5
  xdotool type --delay 40 "$code"
  stop_at "$dir" signed-in 320 365
  stop_number=$((stop_number + 1))
  wait_for_screen "$(printf '%s/%02d-dashboard.png' "$dir" "$stop_number")" menu_button_shown "dashboard of $code"
}

walk_role() {
  local role="$1" code="$2" dir="$out/$1" stop x y
  rm -rf "$dir"
  mkdir -p "$dir"
  echo "walk: $role ($code)"
  stop_number=0
  start_app "$dir"
  sign_in "$dir" "$code"
  while read -r stop x y; do
    stop_at "$dir" "$stop" "$x" "$y"
    # The dashboard may still be loading its buttons after the slide back home.
    if [[ $stop == home ]]; then
      wait_for_screen "$(printf '%s/%02d-home.png' "$dir" "$stop_number")" menu_button_shown "dashboard"
    fi
  done < <("taps_$role")
  stop_child "$app_pid"
}

code_of_role() {
  case $1 in
    dc) echo DemoRep00003 ;;
    tl) echo DemoLead0001 ;;
    grp) echo DemoGroup001 ;;
    ceo) echo DemoHead0001 ;;
    *) fail "unknown role '$1' (dc, tl, grp, ceo)" ;;
  esac
}

main() {
  local roles=("$@") role
  ((${#roles[@]})) || roles=(dc tl grp ceo)
  for role in "${roles[@]}"; do code_of_role "$role" >/dev/null; done
  "$root/scripts/setup.sh"
  BUILD_DIR="$build" "$root/scripts/build.sh" circle circle-server
  mkdir -p "$out"
  start_display
  rm -rf "$out/server-data"
  start_standin_server "$build/server/circle-server" "$port" "$out/server-data" "$out/server.log" ||
    fail "no stand-in server"
  for role in "${roles[@]}"; do
    walk_role "$role" "$(code_of_role "$role")"
  done
  echo "walk: every stop reached; the screens:"
  find "$out" -name '*.png' | sort
}

main "$@"
