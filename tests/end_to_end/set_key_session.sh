#!/usr/bin/env bash
# velmo-strell --set-key with a launcher running on a virtual display under openbox: the key
# set is taken without a restart (pressed, it shows and focuses the bar), a changed key gives
# the old one up, a refused combination leaves hotkey.vlm as it was, and --set-key none gives
# the key up (another X client can grab it; pressed, it shows nothing).
# set_key_session.sh velmo-strell velmo-prefix key_grab_probe
set -euo pipefail
unset QT_QPA_PLATFORM  # the launcher runs on the virtual display
. "$(dirname "$0")/session_support.sh"

fail() { echo "FAILED: $*"; exit 1; }

refusal() {  # the line a combination that names no key is refused with
  echo "$1: '$2' is no key combination: modifiers (ctrl, alt, shift, super) joined by '+', then a key by its X name, such as ctrl+alt+space; or none"
}

# set_key program combination: runs it; prints "<status>|<standard output>|<standard error>".
set_key() {
  local status=0
  timeout "$wait_seconds" "$1" --set-key "$2" >"$work/out" 2>"$work/err" || status=$?
  echo "$status|$(cat "$work/out")|$(cat "$work/err")"
}

# ---- on the virtual display ----------------------------------------------------------------
if [ "${1:-}" = --on-display ]; then
  work=$2 strell=$3 probe=$4
  export VELMO_PREFIX="$work/p"
  installed="$work/p/drive_c/velmos/velmos.exe"
  key_file="$work/p/drive_c/velmos/hotkey.vlm"
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; true' EXIT

  openbox --sm-disable & pids+=($!)
  wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until wm_runs || fail "openbox did not start"

  bar_of() { xdotool search --all --pid "$1" --name '^Velmo Strell$' 2>/dev/null | head -1; }
  has_bar() { [ -n "$(bar_of "$1")" ]; }
  viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
  hidden() { ! viewable "$1"; }
  focused() { [ "$(xdotool getwindowfocus getwindowpid 2>/dev/null)" = "$1" ]; }
  held() { [ "$("$probe" "$1" 2>&1)" = held ]; }
  free() { [ "$("$probe" "$1" 2>&1)" = free ]; }
  hide_bar() {
    xdotool windowunmap "$bar"
    wait_until hidden "$bar" || fail "the bar could not be unmapped"
  }

  # The launcher, started as users start it, with no key.
  "$strell" >>"$work/launcher.log" 2>&1 &
  launcher=$!
  pids+=($launcher)
  wait_until has_bar "$launcher" || { cat "$work/launcher.log"; fail "the launcher shows no bar"; }
  bar=$(bar_of "$launcher")
  wait_until focused "$launcher" || fail "the bar has no focus"
  sleep 1  # past the first paint, when a key would have been taken
  free ctrl+shift+F9 || fail "with no hotkey.vlm, ctrl+shift+F9 is not free for other programs"

  # A key set while it runs: taken, and pressed it shows the hidden bar with the focus.
  [ "$(set_key "$strell" ctrl+shift+F9)" = "0||" ] || fail "--set-key ctrl+shift+F9 gave: $(set_key "$strell" ctrl+shift+F9)"
  cmp -s <(printf 'ctrl+shift+F9\r\n') "$key_file" || fail "hotkey.vlm holds: $(od -c "$key_file" | head -3)"
  wait_until held ctrl+shift+F9 || fail "the running launcher did not take the key set"
  hide_bar
  xdotool key ctrl+shift+F9
  wait_until viewable "$bar" || fail "the key set did not show the hidden bar"
  wait_until focused "$launcher" || fail "the key set did not focus the bar"

  # Another key, set with the launcher's own command line: the old key goes back to the desktop.
  [ "$(set_key "$installed" ctrl+shift+F10)" = "0||" ] || fail "velmos.exe --set-key ctrl+shift+F10 gave: $(cat "$work/err")"
  cmp -s <(printf 'ctrl+shift+F10\r\n') "$key_file" || fail "hotkey.vlm holds: $(od -c "$key_file" | head -3)"
  wait_until held ctrl+shift+F10 || fail "the running launcher did not take the changed key"
  wait_until free ctrl+shift+F9 || fail "the running launcher kept the old key"

  # A combination that names no key: refused, the file and the launcher's key as they were.
  for program in "$strell" "$installed"; do
    name=$(basename "$program")
    [ "$(set_key "$program" ctrl+alt+nokey)" = "1||$(refusal "$name" ctrl+alt+nokey)" ] ||
      fail "$name --set-key ctrl+alt+nokey gave: $(set_key "$program" ctrl+alt+nokey)"
  done
  cmp -s <(printf 'ctrl+shift+F10\r\n') "$key_file" || fail "a refused combination changed hotkey.vlm"
  held ctrl+shift+F10 || fail "a refused combination took the key from the launcher"

  # none: the file goes, and so does the key.
  [ "$(set_key "$strell" none)" = "0||" ] || fail "--set-key none gave: $(set_key "$strell" none)"
  [ ! -e "$key_file" ] || fail "--set-key none left hotkey.vlm"
  wait_until free ctrl+shift+F10 || fail "the running launcher kept the key after --set-key none"
  hide_bar
  xdotool key ctrl+shift+F10
  sleep 1
  hidden "$bar" || fail "the key given up still shows the bar"
  kill -0 "$launcher" 2>/dev/null || fail "the launcher ended"
  echo passed > "$work/result"
  exit 0
fi

# ---- set-up ----------------------------------------------------------------------------------
strell=$1 prefix_tool=$2 probe=$3
for tool in Xvfb xdotool xprop xwininfo openbox timeout; do
  command -v "$tool" >/dev/null || missing_component VELMO_REQUIRE_COMPOSITORS "$tool is not installed"
done
work=$(mktemp -d)
# Nothing of the session stays, also when a timeout kills the test.
guard_test_run "$work"
trap end_test_run EXIT
hold_test_load
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
drive_c=$("$prefix_tool" "$work/p")
mkdir -p "$drive_c/velmos"
printf 'Not first time\r\n' > "$drive_c/velmos/first.vlm"
printf 'c:\\my documents\r\n' > "$drive_c/velmos/docs.vlm"
stand_in_opener "$work"

# With no display: a refused combination writes nothing; none with no key is done at once.
[ "$(VELMO_PREFIX="$work/p" set_key "$strell" ctrl+alt+nokey)" = "1||$(refusal velmo-strell ctrl+alt+nokey)" ] ||
  fail "with no display, --set-key ctrl+alt+nokey gave: $(cat "$work/out" "$work/err")"
[ ! -e "$drive_c/velmos/hotkey.vlm" ] || fail "a refused combination wrote hotkey.vlm"
[ "$(VELMO_PREFIX="$work/p" set_key "$strell" none)" = "0||" ] || fail "--set-key none with no key gave: $(cat "$work/err")"
[ "$(VELMO_PREFIX="$work/none" set_key "$strell" none)" = "0||" ] && [ ! -e "$work/none" ] ||
  fail "--set-key none on no prefix made one or failed: $(cat "$work/err")"

on_display 500 bash "$0" --on-display "$work" "$strell" "$probe" || true
[ -f "$work/result" ] || fail "the session on the virtual display did not pass"
echo "set key session passed"
