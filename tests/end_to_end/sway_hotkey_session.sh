#!/usr/bin/env bash
# The launcher's own key under sway, headless, with nothing of it in sway's config: hotkey.vlm
# names ctrl+alt+space, the key is typed (wtype) while another program's window has the focus,
# and sway must name the bar focused, the keys typed next must reach its command box (a
# stand-in xdg-open records what the bar opens) and none the other window. After
# `swaymsg reload` the key works again; after the bar's `exit` the key is nobody's (it reaches
# the other window, and sway reports no press of our binding). A config that binds the same
# combination (through an include, a variable, other names and case) keeps it: the bar's
# status line says "The hotkey is in use by another program." (read as a screen reader reads
# it) and the user's binding still runs, also after the bar is gone. A key no keyboard has is
# said in the status line too, taken from hotkey.vlm changed while the bar runs.
#   sway_hotkey_session.sh <velmo-strell> <dist> <velmo-prefix>
# Skips where sway is not installed, unless VELMO_REQUIRE_COMPOSITORS is set.
set -euo pipefail
unset QT_QPA_PLATFORM
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_support.sh"
. "$HERE/compositor_support.sh"

# ---- in sway's session, as its user ---------------------------------------------------------
if [ "${1:-}" = --in-session ]; then
  work=$2
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; true' EXIT
  start_session_bus "$work" || fail "no session bus"
  pids+=("$bus_pid")
  start_sway "$work" "$work/sway/config" || fail "sway did not start"
  pids+=("$compositor_pid" "$seat_keyboard")
  drive_c=$VELMO_PREFIX/drive_c
  # Every press of a binding sway reports, from now on.
  stdbuf -oL swaymsg -t subscribe -m '["binding", "tick"]' >"$work/bindings.out" 2>&1 &
  pids+=($!)
  # A tick reaches the listener once it is subscribed.
  listening() { swaymsg -t send_tick listening >/dev/null && grep -q '"payload": "listening"' "$work/bindings.out"; }
  wait_until listening || fail "swaymsg does not listen to binding events"
  our_presses() { grep -c '"command": "nop velmo-strell-' "$work/bindings.out" || true; }

  focused_name() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        print(node.get("name"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
  }
  bar_focused() { [ "$(focused_name)" = "Velmo Strell" ]; }
  other_focused() { [ "$(focused_name)" = other ]; }
  press_hotkey() { wtype -M ctrl -M alt -k space -m alt -m ctrl; }

  start_bar() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 velmo-strell >/dev/null 2>"$work/bar.log" &
    echo $! >"$work/bar.pid"
    wait_until bar_focused || fail "the launcher shows no focused bar"
  }
  bar_ended() { ended "$(cat "$work/bar.pid")"; }
  end_bar() {
    focuses_bar() { swaymsg '[title="^Velmo Strell$"] focus' >/dev/null 2>&1 && bar_focused; }
    bar_focused || wait_until focuses_bar || fail "the bar cannot be given the focus to end it"
    type-keys exit Return
    wait_until bar_ended || fail "exit did not end the launcher"
  }
  status_line() { python3 "$work/scripts/accessible_names.py" "Velmo Strell" "status bar" 2>/dev/null; }
  status_says() { [ "$(status_line)" = "$1" ]; }

  # Another program's window, native, which logs the keys it gets.
  : >"$work/other.keys"
  GDK_BACKEND=wayland python3 "$work/scripts/key_panel.py" --title other --log "$work/other.keys" 2>"$work/other.log" &
  pids+=($!)
  # The window may not be mapped yet, and sway takes the focus command before it shows it.
  focuses_other() { swaymsg '[title="^other$"] focus' >/dev/null 2>&1 && other_focused; }
  focus_other() { wait_until focuses_other || fail "the other window cannot be given the focus"; }
  other_got() { [ "$(grep -c -x "$1" "$work/other.keys")" -ge "$2" ]; }

  # summon_by_key case: the other window in front, the key pressed until sway names the bar
  # focused (a press before the launcher has bound the key goes to the other window); then
  # the keys typed at once are the bar's.
  summon_by_key() {
    local case=$1 presses=0 end=$((SECONDS + wait_seconds)) opened
    focus_other
    : >"$work/other.keys"
    local before
    before=$(our_presses)
    until bar_focused; do
      [ "$SECONDS" -lt "$end" ] || fail "$case: $presses presses of ctrl+alt+space brought no focused bar"
      press_hotkey
      presses=$((presses + 1))
      pressed_through() { bar_focused || other_got space "$presses"; }
      wait_until pressed_through || fail "$case: the press reached neither the bar nor the other window"
    done
    [ "$(our_presses)" -gt "$before" ] || fail "$case: the bar came without a press of the launcher's binding"
    opened=$(($({ wc -l <"$work/opened"; } 2>/dev/null || echo 0) + 1))
    type-keys 'dir c:\windows\system' Return
    expect_opened "$opened" "$drive_c/windows/system"
    ! grep -qvx space "$work/other.keys" || fail "$case: the other window got keys: $(tr '\n' ' ' <"$work/other.keys")"
    echo "$case: the bar focused after $presses press(es), the keys typed next were the bar's"
  }

  # The key of nobody: it reaches the other window, and sway reports no press of our binding.
  key_is_nobodys() {
    local case=$1 before
    focus_other
    : >"$work/other.keys"
    before=$(our_presses)
    press_hotkey
    wait_until other_got space 1 || fail "$case: the key did not reach the other window"
    [ "$(our_presses)" = "$before" ] || fail "$case: sway still ran the launcher's binding"
    other_focused || fail "$case: the other window lost the focus"
    echo "$case: the key reached the other window; no binding of the launcher ran"
  }

  # ---- nothing bound in sway's config
  start_bar
  summon_by_key "first press"
  summon_by_key "again"
  swaymsg reload >/dev/null
  summon_by_key "after swaymsg reload"
  end_bar
  key_is_nobodys "after exit"

  # ---- the user's config binds the combination
  cp "$work/sway/held.config" "$work/sway/config"
  swaymsg reload >/dev/null
  start_bar
  wait_until status_says "The hotkey is in use by another program." ||
    fail "the status line says '$(status_line)' with the combination in sway's config"
  echo "held by the config: the status line says so"
  user_binding_runs() {
    local case=$1 before
    focus_other
    rm -f "$work/user-binding"
    before=$(our_presses)
    press_hotkey
    user_ran() { [ -e "$work/user-binding" ]; }
    wait_until user_ran || fail "$case: the user's binding did not run"
    [ "$(our_presses)" = "$before" ] || fail "$case: the launcher's binding ran"
    ! bar_focused || fail "$case: the bar took the focus"
    echo "$case: the user's binding ran"
  }
  user_binding_runs "held, the launcher running"
  # A key no keyboard has, taken from hotkey.vlm while the bar runs.
  printf 'ctrl+alt+adiaeresis\r\n' >"$drive_c/velmos/hotkey.vlm"
  wait_until status_says "The hotkey's key is not on this keyboard." ||
    fail "the status line says '$(status_line)' for a key of no keyboard"
  echo "a key of no keyboard: the status line says so"
  end_bar
  user_binding_runs "held, after the launcher's exit"
  echo passed >"$work/result"
  exit 0
fi

# ---- set-up ----------------------------------------------------------------------------------
strell=$1 dist=$2 prefix_tool=$3
unavailable() { missing_component VELMO_REQUIRE_COMPOSITORS "$1"; }
for tool in sway swaymsg wtype Xwayland setpriv; do
  command -v "$tool" >/dev/null || unavailable "$tool is not installed"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "4.0"); from gi.repository import Gtk' 2>/dev/null ||
  unavailable "GTK 4 for Python is not installed (Debian packages python3-gi and gir1.2-gtk-4.0)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  unavailable "the accessibility bus's Python binding is not installed (Debian package python3-pyatspi)"

make_session_work "$strell" "$dist" key_panel.py accessible_names.py sway_hotkey_session.sh
mkdir -p "$work/sway/keys.d"
make_session_prefix "$prefix_tool" "$dist" "$work/prefix"
printf 'c:\\my documents\r\n' >"$drive_c/velmos/docs.vlm"
printf 'ctrl+alt+space\r\n' >"$drive_c/velmos/hotkey.vlm"
# Nothing of the launcher in sway's config, not even focus_on_window_activation.
printf 'output HEADLESS-1 resolution 1280x800\n' >"$work/sway/config"
# The same combination, as a user may write it: in an included file, through a variable, with
# other names and case, and a flag.
cat >"$work/sway/held.config" <<'CONFIG'
output HEADLESS-1 resolution 1280x800
set $alt Mod1
include keys.d/*.conf
CONFIG
cat >"$work/sway/keys.d/user.conf" <<CONFIG
bindsym --no-repeat Control+\$alt+Space exec touch $work/user-binding
CONFIG
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" >> "$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"

as_session_user "$work" HOME="$work/home" PATH="$work/bin:/usr/bin:/bin" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
  VELMO_PREFIX="$work/prefix" VELMO_WAIT_SECONDS="$wait_seconds" \
  timeout "$session_seconds" bash "$work/scripts/sway_hotkey_session.sh" --in-session "$work" || true
[ -f "$work/result" ] || fail "the session under sway did not pass"
echo "sway hotkey session passed"
