#!/usr/bin/env bash
# What the desktop hears of starts (X11 startup notification), on a virtual display, through
# a listener of its messages: a start from the menu (DESKTOP_STARTUP_ID) that shows the bar
# ends its sequence with the bar's window; one that ends without a window ends it too (a
# prefix that cannot be prepared, a running launcher that does not answer); a program the bar
# starts is announced ("new:") only when it started, and its sequence is ended after a while
# when it shows no window, at once when it ends in failure.
#   startup_notification_session.sh velmo-strell dist-folder velmo-prefix listener
set -euo pipefail
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
. "$(dirname "$0")/session_support.sh"

fail() { echo "FAILED: $*"; [ -z "${work:-}" ] || { echo "--- heard:"; cat "$work/heard" 2>/dev/null; }; exit 1; }

# ---- on the virtual display ----------------------------------------------------------------
if [ "${1:-}" = --on-display ]; then
  work=$2 strell=$3 listener=$4
  pids=()
  trap 'for p in "${pids[@]}"; do kill -CONT "$p" 2>/dev/null; kill "$p" 2>/dev/null; done; true' EXIT
  "$listener" >"$work/heard" & pids+=($!)
  listening() { grep -q '^listening$' "$work/heard"; }
  wait_until listening || fail "the listener does not run"
  heard() { grep -qF -- "$1" "$work/heard"; }

  # A prefix that cannot be prepared (its folder would be inside a file).
  status=0
  DESKTOP_STARTUP_ID=menu-unprepared_TIME10 VELMO_PREFIX="$work/a-file/prefix" "$strell" 2>/dev/null || status=$?
  [ "$status" = 1 ] || fail "velmo-strell on a prefix that cannot be prepared ended with $status"
  wait_until heard "remove: ID=menu-unprepared_TIME10" || fail "a failed prepare left the desktop's sequence open"

  # The first start from the menu: the bar comes with the desktop's ID, which goes through
  # velmo-strell into velmos.exe and ends with the bar's window.
  DESKTOP_STARTUP_ID=menu-first_TIME20 "$strell" & pids+=($!)
  bar_window() { xdotool search --onlyvisible --name '^Velmo Strell$' 2>/dev/null | head -1; }
  shows() { [ -n "$(bar_window)" ]; }
  wait_until shows || fail "the first start shows no bar"
  bar=$(bar_window)
  ended_by_bar() { heard "$(printf '0x%x' "$bar") remove: ID=menu-first_TIME20"; }
  wait_until ended_by_bar || fail "the bar did not end the first start's sequence with its window"
  xprop -id "$bar" _NET_STARTUP_ID | grep -qF '"menu-first_TIME20"' || fail "the bar's window carries no startup ID"
  launcher=$(xdotool getwindowpid "$bar") || fail "the bar's window names no process"
  tr '\0' '\n' <"/proc/$launcher/environ" | grep -q '^DESKTOP_STARTUP_ID=menu-first_TIME20$' ||
    fail "velmos.exe was not started with the desktop's ID"

  # A start the bar makes: announced once it started, with the ID the program got, and ended
  # after a while, since the stand-in opener shows no window.
  focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$bar" ]; }
  wait_until focused || fail "the bar has no focus"
  xdotool type --delay 20 'dir c:\windows'
  xdotool key Return
  expect_opened 1 "$HOME/.local/share/velmo-strell/drive_c/windows"
  started=$SECONDS
  id=$(sed -n 's/^DESKTOP_STARTUP_ID=//p' "$work/opened.env")
  [[ "$id" == velmos.exe-* ]] || fail "the started program got no startup ID of the bar's: '$id'"
  wait_until heard "new: ID=$id NAME=velmos.exe SCREEN=0" || fail "the start was not announced"
  [ "$(grep -c -- "ID=$id" "$work/heard")" = 1 ] || fail "the start was ended before its time"

  # A start that fails (the opener's interpreter is missing) is never announced.
  printf '#!/nowhere/interpreter\n' >"$work/bin/xdg-open"
  announced=$(grep -c ' new: ' "$work/heard")
  xdotool type --delay 20 'dir c:\windows\system'
  xdotool key Return
  sleep 2
  [ "$(grep -c ' new: ' "$work/heard")" = "$announced" ] || fail "a start that failed was announced"

  # A start whose program ends in failure (an opener that finds no program) ends its sequence
  # at once.
  printf '#!/bin/sh\nprintf "DESKTOP_STARTUP_ID=%%s\\n" "$DESKTOP_STARTUP_ID" > "%s/opened.env"\nexit 4\n' "$work" >"$work/bin/xdg-open"
  rm -f "$work/opened.env"
  xdotool type --delay 20 'dir c:\windows\system'
  xdotool key Return
  got_id() { [ -s "$work/opened.env" ]; }
  wait_until got_id || fail "the failing opener did not run"
  failed_id=$(sed -n 's/^DESKTOP_STARTUP_ID=//p' "$work/opened.env")
  failed_at=$SECONDS
  [[ "$failed_id" == velmos.exe-* ]] && [ "$failed_id" != "$id" ] || fail "the failing start got no fresh ID: '$failed_id'"
  wait_until heard "remove: ID=$failed_id" || fail "a start that ended in failure left its sequence open"
  [ $((SECONDS - failed_at)) -lt 10 ] || fail "a start that ended in failure was ended only at the timeout"
  heard "new: ID=$failed_id " || fail "the failing start was not announced first"

  ended_late() { heard "remove: ID=$id"; }
  wait_until ended_late || fail "the sequence of a program that shows no window was never ended"
  [ $((SECONDS - started)) -ge 10 ] || fail "the sequence was ended after $((SECONDS - started)) s, before the program had its time"

  # A running launcher that does not answer: the start ends, and so does its sequence.
  kill -STOP "$launcher"
  status=0
  DESKTOP_STARTUP_ID=menu-unanswered_TIME30 "$strell" --show 2>/dev/null || status=$?
  kill -CONT "$launcher"
  [ "$status" = 1 ] || fail "velmo-strell with a launcher that does not answer ended with $status"
  wait_until heard "remove: ID=menu-unanswered_TIME30" || fail "an unanswered start left the desktop's sequence open"
  echo passed >"$work/result"
  exit 0
fi

# ---- set-up ----------------------------------------------------------------------------------
strell=$1 dist=$2 prefix_tool=$3 listener=$4
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME= XDG_RUNTIME_DIR="$work/runtime"
unset VELMO_PREFIX DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
touch "$work/a-file"
# A prefix past its first start, so that the bar comes at once.
drive_c=$("$prefix_tool" "$HOME/.local/share/velmo-strell")
mkdir -p "$drive_c/velmos" "$drive_c/windows/system"
cp "$dist"/* "$drive_c/velmos/"
printf 'Not first time\r\n' >"$drive_c/velmos/first.vlm"
printf 'c:\\my documents\r\n' >"$drive_c/velmos/docs.vlm"
# The stand-in opener records what it opens and the startup ID it got, and shows no window.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf 'DESKTOP_STARTUP_ID=%s\n' "\${DESKTOP_STARTUP_ID-}" > "$work/opened.env"
printf '%s\n' "\$@" >> "$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

on_display 300 bash "$0" --on-display "$work" "$strell" "$listener" || true
[ -f "$work/result" ] || fail "the session on the virtual display did not pass"
echo "startup notification session passed"
