#!/usr/bin/env bash
# velmo-strell as a user meets it: the command line without a display; then, under a window
# manager (openbox) on a virtual display, the first start in a new home (the prefix made,
# c:\my documents linked to the user's documents), and the bar summoned from another
# program's window by `velmo-strell --show` and `velmos.exe --show`, with the keys typed
# right after each summon ended. A stand-in xdg-open records what the bar opens, which shows
# where the keys went.
set -euo pipefail
unset QT_QPA_PLATFORM  # the launchers run on the virtual display
. "$(dirname "$0")/session_support.sh"

fail() { echo "FAILED: $*"; [ -z "${VELMO_FAILURE_SHOT:-}" ] || import -window root "$VELMO_FAILURE_SHOT" 2>/dev/null; exit 1; }

# ---- on the virtual display ----------------------------------------------------------------
if [ "${1:-}" = --on-display ]; then
  work=$2 strell=$3
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; true' EXIT
  openbox --sm-disable & pids+=($!)
  wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until wm_runs || fail "openbox did not start"

  window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
  shows() { [ -n "$(window_named "$1")" ]; }
  active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

  # The first start: the welcome window, then the documents folder window, then the bar.
  "$strell" & pids+=($!)
  wait_until shows 'Welcome to Velmo Strell' || fail "the first start shows no welcome window"
  prefix=$HOME/.local/share/velmo-strell
  [ -x "$prefix/drive_c/velmos/velmos.exe" ] || fail "the first start installed no launcher in c:\\velmos"
  [ "$(readlink "$prefix/drive_c/my documents")" = "$HOME/Papers" ] ||
    fail "c:\\my documents is not linked to the user's documents: $(ls -ld "$prefix/drive_c/my documents")"
  wait_until active_is "$(window_named 'Welcome to Velmo Strell')" || fail "the welcome window has no focus"
  xdotool key Return
  wait_until shows 'Documents Folder' || fail "the first start asks for no documents folder"
  wait_until active_is "$(window_named 'Documents Folder')" || fail "the documents folder window has no focus"
  xdotool key Tab Tab space  # OK for the proposed c:\my documents
  wait_until shows 'Velmo Strell' || fail "the first start shows no bar"
  bar=$(window_named 'Velmo Strell')
  wait_until active_is "$bar" || fail "the bar has no focus after the first start"
  xdotool type --delay 20 'letter.doc'
  xdotool key Return
  expect_opened 1 "$prefix/drive_c/my documents/letter.doc"

  # Another program's window has the focus; each summon brings the bar, and the keys typed
  # the moment it ended are the bar's, every one of them.
  xmessage -name other -title other 'another program' & pids+=($!)
  wait_until shows other || fail "the other window did not show"
  other=$(window_named other)
  n=1
  for summon in "$strell --show" "$prefix/drive_c/velmos/velmos.exe --show" "$strell"; do
    for round in 1 2 3; do
      xdotool windowactivate --sync "$other"
      wait_until active_is "$other" || fail "the other window took no focus"
      status=0
      VELMO_PREFIX= timeout "$wait_seconds" $summon || status=$?
      [ "$status" = 0 ] || fail "$summon ended with status $status"
      xdotool type --delay 1 "dir c:\\windows\\system"
      xdotool key Return
      n=$((n + 1))
      expect_opened "$n" "$prefix/drive_c/windows/system"
      active_is "$bar" || fail "$summon (round $round) left the focus elsewhere"
    done
  done
  [ "$(xdotool search --name '^Velmo Strell$' | wc -l)" = 1 ] || fail "the summons made more than one bar"

  # A window manager slow to give the focus: the summon ends only once it has, and the keys
  # typed then are still the bar's.
  xdotool windowactivate --sync "$other"
  wait_until active_is "$other" || fail "the other window took no focus"
  kill -STOP "${pids[0]}"
  "$strell" --show & summoning=$!
  sleep 0.3
  ! ended "$summoning" || { kill -CONT "${pids[0]}"; fail "the summon ended before the bar had the focus"; }
  kill -CONT "${pids[0]}"
  wait "$summoning" || fail "the summon under a slow window manager failed"
  xdotool type --delay 1 "dir c:\\windows"
  xdotool key Return
  n=$((n + 1))
  expect_opened "$n" "$prefix/drive_c/windows"

  # With no launcher running, --show starts one on the prepared prefix.
  xdotool windowactivate --sync "$bar"
  xdotool type --delay 20 'exit'
  xdotool key Return
  gone() { ! shows 'Velmo Strell'; }
  wait_until gone || fail "exit did not end the launcher"
  "$strell" --show & pids+=($!)
  wait_until shows 'Velmo Strell' || fail "velmo-strell --show with no launcher running started none"
  echo passed > "$work/result"
  exit 0
fi

# ---- set-up ----------------------------------------------------------------------------------
strell=$1
launcher=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The command line, which needs no display, for both programs.
# The version is the top entry's of debian/changelog.
version=$(sed -n '1s/^velmo-strell (\([^)]*\)).*/\1/p' "$(dirname "$0")/../../debian/changelog")
for program in "$strell" "$launcher"; do
  name=$(basename "$program")
  [ "$("$program" --version)" = "Velmo Strell $version" ] || fail "$name --version: $("$program" --version), not $version"
  "$program" --help | grep -q 'VELMO_PREFIX' || fail "$name --help does not name VELMO_PREFIX"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 1 ] || fail "$name without a display ended with status $status"
  [ "$(cat "$work/err")" = "$name: no graphical display to show the command bar on: neither DISPLAY nor WAYLAND_DISPLAY is set" ] ||
    fail "$name without a display said: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$name without a display printed on standard output"
done
status=0
DISPLAY=:4711 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$launcher" 2>"$work/err" || status=$?
[ "$status" = 1 ] && [ "$(wc -l < "$work/err")" = 1 ] ||
  fail "velmos.exe on a display that does not open ended with $status: $(cat "$work/err")"

for tool in xvfb-run xdotool xprop xmessage openbox xdg-user-dir; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

# A home of this test alone, with its documents folder named in user-dirs.dirs.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME= XDG_RUNTIME_DIR="$work/runtime"
unset VELMO_PREFIX
mkdir -p "$HOME/Papers" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
echo 'XDG_DOCUMENTS_DIR="$HOME/Papers"' > "$XDG_CONFIG_HOME/user-dirs.dirs"
echo 'a letter' > "$HOME/Papers/letter.doc"

stand_in_opener "$work"

on_display 600 bash "$0" --on-display "$work" "$strell" || true
[ -f "$work/result" ] || fail "the session on the virtual display did not pass"
echo "summon session passed"
