#!/usr/bin/env bash
# The launcher as a blind user meets it: the real screen reader Orca, speaking through
# speech-dispatcher into a file, on a virtual display under openbox, driven by keys alone.
# Each step presses its keys and checks the words spoken from then until the next step.
#   screen_reader_session.sh <dist> <velmo-prefix>
# Orca or speech-dispatcher missing skips the test, unless VELMO_REQUIRE_ORCA is set (the test
# command installs both).
set -euo pipefail
unset QT_QPA_PLATFORM  # the launcher runs on the virtual display
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_support.sh"

fail() { echo "FAILED: $*"; exit 1; }

# ---- on the virtual display, inside a D-Bus session of its own -------------------------------
if [ "${1:-}" = --on-display ]; then
  work=$2
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; true' EXIT
  heard=$work/heard

  openbox --sm-disable & pids+=($!)
  wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until wm_runs || fail "openbox did not start"

  # speech-dispatcher on a socket of this session, with the capturing module only.
  speech-dispatcher --run-single --config-dir "$work/speech" --communication-method unix_socket \
    --socket-path "$work/speech.sock" --timeout 0 --log-dir "$work/speech-log" \
    >"$work/speech.out" 2>&1 & pids+=($!)
  export SPEECHD_ADDRESS=unix_socket:$work/speech.sock
  socket_ready() { [ -S "$work/speech.sock" ]; }
  wait_until socket_ready || fail "speech-dispatcher did not start: $(tail -5 "$work/speech.out")"

  # Orca refuses to start while any process of this user on the machine is named orca, even
  # one on another display and bus (a session beside this one); so it is started through its
  # own main, without that check and without taking that process name.
  /usr/bin/python3 - >"$work/orca.out" 2>&1 <<'ORCA' & pids+=($!)
import runpy, sys
main = runpy.run_path("/usr/bin/orca", run_name="orca_in_session")["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: False
sys.argv[0] = "orca"
sys.exit(main())
ORCA
  said() { grep -qiF -- "$1" "$heard" 2>/dev/null; }
  wait_until said 'Screen reader on' || fail "Orca did not start: $(tail -5 "$work/orca.out")"

  # mark: the number of lines heard so far; since: what was heard after the mark.
  mark() { wc -l <"$heard"; }
  since() { tail -n +"$(($1 + 1))" "$heard"; }
  # quiet mark: nothing new was said for a second.
  quiet() {
    local before after
    before=$(mark)
    sleep 1
    after=$(mark)
    [ "$before" = "$after" ]
  }
  # step name keys...: presses the keys, waits for the reader to fall silent, and records
  # what it said between.
  step() {
    local name=$1 at
    shift
    at=$(mark)
    "$@"
    wait_until quiet
    { echo "== $name"; since "$at"; } >>"$work/record"
  }
  keys() { xdotool key --delay 80 "$@"; }
  typed() { xdotool type --delay 150 "$1"; }

  window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
  shows() { [ -n "$(window_named "$1")" ]; }
  active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
  active_named() { local w; w=$(window_named "$1"); [ -n "$w" ] && active_is "$w"; }

  launcher=$work/prefix/drive_c/velmos/velmos.exe
  start_launcher() { VELMO_PREFIX=$work/prefix "$launcher" & pids+=($!); wait_until active_named 'Welcome to Velmo Strell'; }
  step "first start" start_launcher
  step "welcome, Return" keys Return
  wait_until active_named 'Documents Folder' || fail "no Documents Folder window"
  step "Documents Folder, Tab Tab" keys Tab Tab
  step "Documents Folder, Return" keys Return
  if ! active_named 'Velmo Strell'; then
    step "Documents Folder, space" keys space
  fi
  wait_until active_named 'Velmo Strell' || fail "no bar"
  step "bar, dir w" typed 'dir w'
  step "bar, o" typed 'o'
  step "bar, Return" keys Return
  step "message box, Return" keys Return
  step "bar, title" keys Insert+KP_Enter
  step "bar, Tab" keys Tab
  step "Options button, Return" keys Return
  if ! active_named 'Options'; then
    step "Options button, space" keys space
  fi
  step "Options, Tab" keys Tab
  step "Options, Tab" keys Tab
  step "Options, Tab" keys Tab
  step "Options, Down" keys Down
  step "Options, Menu" keys Menu
  step "Menu, Escape" keys Escape
  echo passed >"$work/result"
  exit 0
fi

# ---- set-up ----------------------------------------------------------------------------------
dist=$1
prefix_tool=$2

unavailable() {
  if [ -n "${VELMO_REQUIRE_ORCA:-}" ]; then
    echo "FAILED: $1"
    exit 1
  fi
  echo "skipped: $1"
  exit 77
}
for tool in Xvfb xdotool xprop openbox dbus-run-session; do
  command -v "$tool" >/dev/null || unavailable "$tool is not installed"
done
command -v orca >/dev/null || unavailable "Orca is not installed (Debian package orca)"
command -v speech-dispatcher >/dev/null && [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
  unavailable "speech-dispatcher is not installed (Debian package speech-dispatcher)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of this test alone: Orca's settings, the accessibility bus and speech stay in it.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# What speech-dispatcher would speak is appended to the file heard, one utterance a line. It
# opens an audio output even for a module that plays nothing: libao's null driver.
mkdir -p "$work/speech/modules" "$work/speech-log"
cat >"$work/speech/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
LanguageDefaultModule "en" "capture"
CONF
cat >"$work/speech/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$work/heard'"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "capture"
DefaultVoice "capture"
CONF
echo 'default_driver=null' >"$HOME/.libao"

export VELMO_PREFIX="$work/prefix"
drive_c=$("$prefix_tool" "$VELMO_PREFIX")
mkdir -p "$drive_c/velmos"
cp "$dist"/* "$drive_c/velmos/"
# The folder shortcut work names a folder that is not there.
printf '"docs c:\\my documents\r\nwork c:\\work"\r\n' >"$drive_c/velmos/dirname.vlm"

stand_in_opener "$work"
status=0
on_display 300 dbus-run-session -- bash "$0" --on-display "$work" || status=$?
cat "$work/record" 2>/dev/null || true
[ -f "$work/result" ] || { tail -20 "$work/orca.out" "$work/speech.out" 2>/dev/null; fail "the session on the virtual display did not pass ($status)"; }
echo "screen reader session passed"
