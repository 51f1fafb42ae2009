#!/usr/bin/env bash
# Runs real launchers on a virtual display: one launcher per prefix (a later start shows the
# running bar and ends), --show, two prefixes, a launcher killed with SIGKILL, two starts at
# once, and the global hotkey pressed through XTest. A stand-in xdg-open records what the bars
# open, which shows where the keyboard focus was.
set -euo pipefail
unset QT_QPA_PLATFORM  # the launchers run on the virtual display
. "$(dirname "$0")/session_support.sh"

fail() { echo "FAILED: $*"; exit 1; }

# ---- on the virtual display ----------------------------------------------------------------
if [ "${1:-}" = --on-display ]; then
  work=$2
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null && kill -CONT "$p" 2>/dev/null; done; true' EXIT

  start_on() {  # prefix [options]: starts that prefix's launcher in the background
    VELMO_PREFIX="$work/$1" "$work/$1/drive_c/velmos/velmos.exe" "${@:2}" &
    pids+=($!)
  }
  run_on() {  # prefix [options]: runs that prefix's launcher and gives its status
    local status=0
    VELMO_PREFIX="$work/$1" timeout "$wait_seconds" "$work/$1/drive_c/velmos/velmos.exe" "${@:2}" || status=$?
    echo "$status"
  }
  bar_of() { xdotool search --all --pid "$1" --name '^Velmo Strell$' 2>/dev/null | head -1; }
  has_bar() { [ -n "$(bar_of "$1")" ]; }
  bars_shown() { xdotool search --onlyvisible --name '^Velmo Strell$' 2>/dev/null | wc -l; }
  viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
  hidden() { ! viewable "$1"; }
  focused() { [ "$(xdotool getwindowfocus getwindowpid 2>/dev/null)" = "$1" ]; }
  # The first window lies above the second (xwininfo lists the top-most first).
  above() {
    local list; list=$(xwininfo -root -children)
    local a b
    a=$(grep -n "$(printf '0x%x ' "$1")" <<<"$list" | cut -d: -f1)
    b=$(grep -n "$(printf '0x%x ' "$2")" <<<"$list" | cut -d: -f1)
    [ "$a" -lt "$b" ]
  }
  enter() { xdotool type --delay 30 "$1"; xdotool key Return; }

  drive_c() { echo "$work/$1/drive_c"; }

  # The first launcher, with history and a half-typed entry.
  start_on p1
  l1=${pids[-1]}
  wait_until has_bar "$l1" || fail "the first launcher shows no bar"
  w1=$(bar_of "$l1")
  wait_until focused "$l1" || fail "the first bar has no focus"
  enter 'dir c:\windows'
  expect_opened 1 "$(drive_c p1)/windows"
  xdotool type --delay 30 'garbage'
  # GNOME's settings library is opened only where GNOME's key is used: no X11 start pays for it.
  ! grep -q 'libgio-2\.0' "/proc/$l1/maps" || fail "the launcher on X11 loaded GIO"

  # Another prefix has a launcher of its own, which comes on top of the first. Its hotkey is
  # held by the first launcher; it works on without it.
  start_on p2
  l2=${pids[-1]}
  wait_until has_bar "$l2" || fail "the second prefix got no launcher of its own"
  w2=$(bar_of "$l2")
  wait_until focused "$l2" || fail "the second prefix's bar has no focus"
  [ "$(bars_shown)" = 2 ] || fail "two prefixes show $(bars_shown) bars"
  enter 'web http://example.com/two'
  expect_opened 2 "http://example.com/two"

  # A second start on the first prefix raises the first bar and ends.
  [ "$(run_on p1)" = 0 ] || fail "a second start did not end with status 0"
  [ "$(bars_shown)" = 2 ] || fail "a second start left $(bars_shown) bars"
  wait_until focused "$l1" || fail "a second start did not focus the first bar"
  wait_until above "$w1" "$w2" || fail "a second start did not raise the first bar"
  enter 'dir c:\velmos'  # replaces the half-typed entry, which was selected
  expect_opened 3 "$(drive_c p1)/velmos"
  xdotool key Up Up Return  # the history from before the hand-over
  expect_opened 4 "$(drive_c p1)/windows"

  # --show brings back a bar taken off the screen.
  xdotool windowunmap "$w1"
  wait_until hidden "$w1" || fail "the bar could not be unmapped"
  [ "$(run_on p1 --show)" = 0 ] || fail "--show did not end with status 0"
  wait_until viewable "$w1" || fail "--show did not show the unmapped bar"
  wait_until focused "$l1" || fail "--show did not focus the bar"

  # The hotkey shows a hidden bar with the focus in its box, with and without Caps Lock and
  # Num Lock on.
  for locks in "" "Caps_Lock Num_Lock"; do
    [ -z "$locks" ] || xdotool key $locks
    xdotool windowunmap "$w1"
    wait_until hidden "$w1" || fail "the bar could not be unmapped"
    xdotool windowfocus "$w2"
    wait_until focused "$l2" || fail "the other bar took no focus"
    xdotool key ctrl+alt+space
    wait_until viewable "$w1" || fail "the hotkey did not show the hidden bar (locks: ${locks:-none})"
    wait_until focused "$l1" || fail "the hotkey did not focus the bar (locks: ${locks:-none})"
    [ -z "$locks" ] || xdotool key $locks
  done
  # Pressed in the bar itself, it types nothing and selects the box's text; keys typed before
  # and after it keep their places while the launcher is too busy to read them (stopped here,
  # so that it gets them all at once).
  kill -STOP "$l1"
  xdotool type --delay 30 'abc'
  xdotool key ctrl+alt+space
  xdotool type --delay 30 'dir c:\'
  kill -CONT "$l1"
  xdotool key Return
  expect_opened 5 "$(drive_c p1)"

  # A launcher whose windows' thread is stuck (stopped here) keeps a later start no longer
  # than two seconds, which says so on one line.
  kill -STOP "$l1"
  begun=$(date +%s%N)
  status=$(VELMO_PREFIX="$work/p1" timeout 10 "$work/p1/drive_c/velmos/velmos.exe" --show 2>"$work/stuck.err" || echo $?)
  took=$((($(date +%s%N) - begun) / 1000000))
  kill -CONT "$l1"
  [ "$status" = 1 ] || fail "a start asking a stuck launcher ended with status '$status'"
  [ "$took" -le 2500 ] || fail "a start asking a stuck launcher took $took ms"
  [ "$(cat "$work/stuck.err")" = "velmos.exe: the launcher running on this prefix does not answer." ] ||
    fail "a start asking a stuck launcher said: $(cat "$work/stuck.err")"

  # --show starts a launcher when none runs.
  start_on p3 --show
  l3=${pids[-1]}
  wait_until has_bar "$l3" || fail "--show with no launcher running started none"

  # A launcher killed with SIGKILL leaves its socket behind; the next start takes it over.
  sockets() { find "$XDG_RUNTIME_DIR" -type s | wc -l; }
  [ "$(sockets)" = 3 ] || fail "three launchers run, with $(sockets) sockets"
  kill -KILL "$l3"
  wait "$l3" 2>/dev/null || true
  [ "$(sockets)" = 3 ] || fail "the killed launcher took its socket with it"
  start_on p3
  l3=${pids[-1]}
  wait_until has_bar "$l3" || fail "the start after a killed launcher shows no bar"
  [ "$(run_on p3)" = 0 ] || fail "the start after a killed launcher does not answer a later one"
  kill -0 "$l3" 2>/dev/null || fail "the start after a killed launcher ended"

  # Two starts at once: one bar; the other start ends with 0.
  start_on p4
  a=${pids[-1]}
  start_on p4
  b=${pids[-1]}
  one_ended() { ended "$a" || ended "$b"; }
  wait_until one_ended || fail "two starts at once both run"
  if ended "$b"; then running=$a loser=$b; else running=$b loser=$a; fi
  status=0
  wait "$loser" || status=$?
  [ "$status" = 0 ] || fail "of two starts at once, the one that ended has status $status"
  wait_until has_bar "$running" || fail "of two starts at once, neither shows a bar"
  kill -0 "$running" 2>/dev/null || fail "of two starts at once, both ended"
  echo passed > "$work/result"
  exit 0
fi

# ---- set-up ----------------------------------------------------------------------------------
dist=$1
prefix_tool=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The command line, which needs no display.
help=$("$dist/velmos.exe" --help) || fail "--help ended with status $?"
grep -q -- '--show' <<<"$help" || fail "--help does not list --show: $help"
status=0
"$dist/velmos.exe" --bogus >"$work/out" 2>"$work/err" || status=$?
out=$(cat "$work/out"); err=$(cat "$work/err")
[ "$status" = 2 ] || fail "an unknown option ended with status $status"
[ -z "$out" ] || fail "an unknown option printed on standard output: $out"
[ "$err" = "velmos.exe: unknown option '--bogus'
Try 'velmos.exe --help' for the options." ] || fail "an unknown option printed: $err"

for tool in xvfb-run xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

# Sockets of these launchers live here, out of the way of the user's own launcher.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
for prefix in p1 p2 p3 p4; do
  drive_c=$("$prefix_tool" "$work/$prefix")
  mkdir -p "$drive_c/velmos/vmx"
  cp "$dist"/* "$drive_c/velmos/"
  printf 'Not first time\r\n' > "$drive_c/velmos/first.vlm"
  printf 'c:\\my documents\r\n' > "$drive_c/velmos/docs.vlm"
done
printf 'ctrl+alt+space\r\n' > "$work/p1/drive_c/velmos/hotkey.vlm"
printf 'ctrl+alt+space\r\n' > "$work/p2/drive_c/velmos/hotkey.vlm"

stand_in_opener "$work"

on_display 840 bash "$0" --on-display "$work" || true
[ -f "$work/result" ] || fail "the session on the virtual display did not pass"
echo "single launcher passed"
