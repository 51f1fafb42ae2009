#!/usr/bin/env bash
# The launcher's channel under siege, with the real launcher under openbox on a virtual
# display: 50 and 200 simultaneous `--show` of each program; another program of the user's
# holding 1,030 idle connections (the launcher at the usual limit of 1,024 descriptors), then
# slow writers; a launcher with a low descriptor limit besieged; and a message box shown while
# the launcher has no descriptor free. Every summon must end 0, the launcher stay under 5 % of
# one core while besieged, and answer again once the siege ends.
# channel_siege.sh velmo-strell dist velmo-prefix
set -euo pipefail
unset QT_QPA_PLATFORM  # the launchers run on the virtual display
. "$(dirname "$0")/session_support.sh"
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAILED: $*"; exit 1; }

# ---- on the virtual display ----------------------------------------------------------------
if [ "${1:-}" = --on-display ]; then
  work=$2 strell=$3
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; true' EXIT
  failures=0
  check() {  # what ok-or-not: prints the figure, counts a failure
    echo "$1: $3"
    [ "$2" = ok ] || { echo "  FAILED: $1"; failures=$((failures + 1)); }
  }

  openbox --sm-disable & pids+=($!)
  wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until wm_runs || fail "openbox did not start"

  bars() { xdotool search --all --onlyvisible --pid "$1" --name '^Velmo Strell$' 2>/dev/null | wc -l; }
  has_bar() { [ "$(bars "$1")" -ge 1 ]; }
  sockets() { find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s | sort; }
  start_launcher() {  # prefix descriptor-limit: starts its launcher; sets launcher and channel
    local before; before=$(sockets)
    (ulimit -n "$2"; VELMO_PREFIX="$work/$1" exec "$work/$1/drive_c/velmos/velmos.exe") >>"$work/launcher.log" 2>&1 &
    pids+=($!)
    launcher=$!
    new_channel() { channel=$(comm -13 <(echo "$before") <(sockets) | head -1); [ -S "$channel" ]; }
    wait_until new_channel || { tail "$work/launcher.log"; fail "the launcher of $1 made no channel"; }
    wait_until has_bar "$launcher" || fail "the launcher of $1 shows no bar"
  }
  # CPU time of a process in clock ticks.
  ticks() { local stat; read -r stat <"/proc/$1/stat"; stat=${stat##*) }; set -- $stat; echo $((${12} + ${13})); }
  # cpu_over pid seconds: the process's share of one core over that time, in tenths of a per cent.
  cpu_over() {
    local before; before=$(ticks "$1")
    sleep "$2"
    echo $(( ($(ticks "$1") - before) * 1000 / ($(getconf CLK_TCK) * $2) ))
  }
  percent() { echo "$(($1 / 10)).$(($1 % 10)) %"; }
  # At most 5 % of one core while besieged (a launcher that spun took 99 %); in this
  # unoptimised build it takes 1.2 to 2.2 % here, quiet or with every core busy, nearly all of
  # it the kernel's work of taking and closing the connections the holders open again. The
  # sanitizers, which make every instruction several times dearer, widen the bound.
  cpu_bound=50
  [ -z "${VELMO_SANITIZED:-}" ] || cpu_bound=150
  # summons prefix program count: they all ended 0 ("failed 0 of ...").
  summons() {
    local program=$strell
    [ "$2" = velmo-strell ] || program="$work/$1/drive_c/velmos/velmos.exe"
    VELMO_PREFIX="$work/$1" python3 "$here/summon_burst.py" "$3" timeout 20 "$program" --show
  }
  holders() {  # channel count mode seconds: hostile connections, in the background
    python3 "$here/channel_holders.py" "$1" "$2" "$3" "$4" >"$work/holders.out" &
    pids+=($!)
    holder=$!
    holders_ready() { grep -qs ready "$work/holders.out"; }
    wait_until holders_ready || fail "the holders did not start"
  }
  stop_holders() { kill "$holder" 2>/dev/null; wait "$holder" 2>/dev/null || true; }
  alive() { ! ended "$1"; }
  lowest_free_descriptor() { local fd=0; while [ -e "/proc/$1/fd/$fd" ]; do fd=$((fd + 1)); done; echo "$fd"; }
  answers() {  # prefix: one --show ends 0 within the bound
    local status=0
    VELMO_PREFIX="$work/$1" timeout 10 "$strell" --show >/dev/null 2>&1 || status=$?
    [ "$status" = 0 ]
  }

  # -- simultaneous summons of a healthy launcher
  start_launcher p 1024
  main=$launcher main_channel=$channel
  for program in ${VELMO_SIEGE_PROGRAMS-velmo-strell velmos.exe}; do
    for count in 50 200; do
      result=$(summons p "$program" "$count")
      grep -q '^failed 0 ' <<<"$result" && verdict=ok || verdict=no
      check "$count simultaneous $program --show" "$verdict" "$result"
    done
  done
  [ "$(bars "$main")" = 1 ] || check "one bar after the summons" no "$(bars "$main") bars"

  # velmos.exe --show asks the channel before it opens a display: one it could not open does
  # not matter when a launcher runs.
  status=0
  VELMO_PREFIX="$work/p" DISPLAY=:4242 WAYLAND_DISPLAY= timeout 20 "$work/p/drive_c/velmos/velmos.exe" --show \
    >"$work/out" 2>&1 || status=$?
  [ "$status" = 0 ] && verdict=ok || verdict=no
  check "velmos.exe --show with a display it cannot open" "$verdict" "status $status $(cat "$work/out")"

  # The startup ID a summon brings goes on the bar when it is sane UTF-8, and none stays there
  # after a summon without one.
  bar=$(xdotool search --all --onlyvisible --pid "$main" --name '^Velmo Strell$' | head -1)
  startup_id_after() {  # the ID the summon brings, or none: the bar's _NET_STARTUP_ID after it
    local with=(env -u DESKTOP_STARTUP_ID)
    [ "$#" = 0 ] || with=(env DESKTOP_STARTUP_ID="$1")
    VELMO_PREFIX="$work/p" "${with[@]}" timeout 20 "$strell" --show >/dev/null 2>&1 || true
    xprop -id "$bar" _NET_STARTUP_ID 2>&1
  }
  ids=$(startup_id_after siege_TIME5)
  ids+=" | $(startup_id_after $'bad\xff\xfe_TIME6')"
  ids+=" | $(startup_id_after "$(printf 'long%.0s' $(seq 100))_TIME7")"
  startup_id_after siege_TIME8 >/dev/null
  ids+=" | $(startup_id_after)"
  expected='_NET_STARTUP_ID(UTF8_STRING) = "siege_TIME5" | _NET_STARTUP_ID:  not found. | _NET_STARTUP_ID:  not found. | _NET_STARTUP_ID:  not found.'
  [ "$ids" = "$expected" ] && verdict=ok || verdict=no
  check "the bar's startup ID after valid, invalid UTF-8, overlong and no IDs" "$verdict" "$ids"

  # -- 1,030 idle connections held: more than the launcher may open
  holders "$main_channel" 1030 idle 30
  sleep 2
  cpu=$(cpu_over "$main" 5)
  [ "$cpu" -le "$cpu_bound" ] && verdict=ok || verdict=no
  check "launcher CPU while 1,030 idle connections are held" "$verdict" \
    "$(percent "$cpu") of one core ($(ls /proc/$main/fd | wc -l) descriptors open, holders: $(cat "$work/holders.out"))"
  result=$(summons p velmo-strell 5)
  grep -q '^failed 0 ' <<<"$result" && verdict=ok || verdict=no
  check "--show while 1,030 idle connections are held" "$verdict" "$result"
  stop_holders

  # -- slow writers: a byte now and then, never a whole line
  holders "$main_channel" 300 slow 30
  sleep 2
  cpu=$(cpu_over "$main" 5)
  result=$(summons p velmo-strell 5)
  grep -q '^failed 0 ' <<<"$result" && [ "$cpu" -le "$cpu_bound" ] && verdict=ok || verdict=no
  check "--show while 300 slow writers send" "$verdict" "$result; launcher $(percent "$cpu") of one core"
  stop_holders

  # The sanitizers' own checks need descriptors (UndefinedBehaviorSanitizer reads memory
  # through a pipe to check an object's type, and takes it for a bad one when no pipe can be
  # made): a launcher run without any free is tried in the normal build only.
  if [ -n "${VELMO_SANITIZED:-}" ]; then
    echo "not under the sanitizers: a launcher without free descriptors"
    [ "$failures" = 0 ] && echo passed > "$work/result"
    exit 0
  fi

  # -- a message box shown while no descriptor is free: the limit lowered below the count of
  # open descriptors for a while, then raised again. The launcher must answer afterwards.
  xdotool windowactivate --sync "$(xdotool search --all --onlyvisible --pid "$main" --name '^Velmo Strell$' | head -1)"
  alive "$main" || { tail -20 "$work/launcher.log"; fail "the launcher ended during the siege"; }
  prlimit --pid "$main" --nofile="$(lowest_free_descriptor "$main"):1024"
  xdotool type --delay 20 'no such shortcut'
  xdotool key Return
  sleep 2
  prlimit --pid "$main" --nofile=1024:1024 || { tail -20 "$work/launcher.log"; fail "the launcher ended while no descriptor was free"; }
  box_shows() { [ "$(bars "$main")" -ge 2 ]; }
  wait_until box_shows && verdict=ok || verdict=no
  check "the message box shows once descriptors are free again" "$verdict" "$(($(bars "$main") - 1)) box(es)"
  xdotool key Return
  box_gone() { [ "$(bars "$main")" = 1 ]; }
  wait_until box_gone && answers p && verdict=ok || verdict=no
  check "the launcher answers after the message box" "$verdict" "$([ "$verdict" = ok ] && echo answered || echo 'no answer')"

  # -- a launcher with a low descriptor limit, besieged (it runs out of descriptors)
  start_launcher q 128
  low=$launcher
  holders "$channel" 400 idle 30
  sleep 2
  alive "$low" || { tail -20 "$work/launcher.log"; fail "the launcher limited to 128 descriptors ended under siege"; }
  cpu=$(cpu_over "$low" 5)
  result=$(summons q velmo-strell 5)
  grep -q '^failed 0 ' <<<"$result" && [ "$cpu" -le "$cpu_bound" ] && verdict=ok || verdict=no
  check "--show of a launcher limited to 128 descriptors, 400 held" "$verdict" \
    "$result; launcher $(percent "$cpu") of one core, $(ls /proc/$low/fd | wc -l) descriptors open"
  stop_holders
  answers q && verdict=ok || verdict=no
  check "the low-limit launcher answers after the siege" "$verdict" "$verdict"

  [ "$failures" = 0 ] && echo passed > "$work/result"
  exit 0
fi

# ---- set-up ----------------------------------------------------------------------------------
strell=$1 dist=$2 prefix_tool=$3
for tool in Xvfb xdotool xprop openbox python3 prlimit timeout; do
  command -v "$tool" >/dev/null || missing_component VELMO_REQUIRE_COMPOSITORS "$tool is not installed"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
for prefix in p q; do
  drive_c=$("$prefix_tool" "$work/$prefix")
  mkdir -p "$drive_c/velmos/vmx"
  cp "$dist"/* "$drive_c/velmos/"
  printf 'Not first time\r\n' > "$drive_c/velmos/first.vlm"
  printf 'c:\\my documents\r\n' > "$drive_c/velmos/docs.vlm"
done
stand_in_opener "$work"

on_display 600 bash "$0" --on-display "$work" "$strell" || true
[ -f "$work/result" ] || fail "the channel did not hold under siege"
echo "channel siege passed"
