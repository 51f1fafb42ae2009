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
  work=$2 orca=$3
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
  # VELMO_ORCA_DEBUG=1 keeps Orca's own log of the events it got (with VELMO_KEEP_SESSION).
  /usr/bin/python3 - "$orca" ${VELMO_ORCA_DEBUG:+--debug-file="$work/orca.debug"} >"$work/orca.out" 2>&1 <<'ORCA' & pids+=($!)
import runpy, sys
main = runpy.run_path(sys.argv[1], run_name="orca_in_session")["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: False
sys.argv = ["orca"] + sys.argv[2:]
sys.exit(main())
ORCA
  said() { grep -qF -- "$1" "$heard" 2>/dev/null; }
  wait_until said 'Screen reader on' || fail "Orca did not start: $(tail -5 "$work/orca.out")"

  # press case command...: runs the command (keys, or a start) as the case's own step; what
  # the reader says from then on belongs to the case.
  mark() { wc -l <"$heard"; }
  press() {
    case_name=$1 case_start=$(mark)
    "${@:2}"
  }
  spoken() { tail -n +"$((case_start + 1))" "$heard" | sed 's/ *$//'; }
  # In order: each of the words is said after the one before; |words| is a whole utterance.
  in_order() {
    local rest words
    rest="|$(spoken | tr '\n' '|')"
    for words in "$@"; do
      [[ "$rest" == *"$words"* ]] || return 1
      rest="|${rest#*"$words"}"
    done
  }
  # Nothing new for a second: the reader has said what the case gave it to say.
  quiet() {
    local before
    before=$(mark)
    sleep 1
    [ "$(mark)" = "$before" ]
  }
  # hears words...: the case's speech holds the words in this order, and has ended.
  hears() {
    wait_until in_order "$@" && wait_until quiet ||
      fail "$case_name: heard |$(spoken | tr '\n' '|'), wanted in this order: $(printf '[%s] ' "$@")"
    { echo "== $case_name"; spoken; } >>"$work/record"
  }
  # never_says utterance: no utterance of the case is exactly that.
  never_says() {
    ! spoken | grep -qxF -- "$1" || fail "$case_name: \"$1\" was said: $(spoken | tr '\n' '|')"
  }
  keys() { xdotool key --delay 80 "$@"; }
  typed() { xdotool type --delay 150 "$1"; }

  window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
  active_named() { local w; w=$(window_named "$1"); [ -n "$w" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ]; }
  focus_in() { wait_until active_named "$1" || fail "$case_name: the window \"$1\" has no focus"; }
  start_on() { VELMO_PREFIX=$work/$1 "$work/$1/drive_c/velmos/velmos.exe" & pids+=($!); }
  . "$HERE/screen_reader_lists.sh"
  . "$HERE/screen_reader_questions.sh"
  . "$HERE/screen_reader_windows.sh"

  # Orca has settled from its own start before the first window comes: under load it is
  # still setting up for a while after it said so.
  wait_until quiet
  # ---- setup's questions after questions (screen_reader_questions.sh) ----
  setup_questions
  # ---- end of setup's questions ----

  # The first start, by keyboard alone.
  press "first start" start_on prefix
  focus_in 'Welcome to Velmo Strell'
  hears 'Welcome to Velmo Strell dialog Welcome to Velmo Strell!' 'Close push button.'
  press "welcome window, Return" keys Return
  focus_in 'Documents Folder'
  hears 'Documents Folder dialog Enter the directory path where all of your documents are kept:' \
    'Documents folder text.' '|c:\my documents selected.|'
  press "Documents Folder window, Tab Tab" keys Tab Tab
  hears '|OK push button.|'
  press "Documents Folder window, Return on OK" keys Return
  focus_in 'Velmo Strell'
  hears '|Velmo Strell frame.|' '|Command box text.|'

  # Completion after each letter: the added part, not the whole text again.
  press "bar, dir w" typed 'dir w'
  hears '|w|' '|ork|'
  never_says 'dir work'
  press "bar, o" typed 'o'
  hears '|o|' '|rk|'
  never_says 'dir work'

  # A message box: the folder shortcut work names a folder that is not there.
  press "bar, Return on dir work" keys Return
  hears '|alert Velmo Strell.|' '|This folder does not exist.|' '|OK push button.|'
  press "message box, Return" keys Return
  focus_in 'Velmo Strell'
  hears '|Velmo Strell frame.|' '|Command box text.|'

  # The bar's title, by Orca's "read title bar" command.
  press "bar, Orca's title command" keys Insert+KP_Enter
  hears '|Velmo Strell|'

  # The Options window: a list's item and a pop-up menu.
  press "bar, Tab" keys Tab
  hears '|Options push button.|'
  press "Options button, Return" keys Return
  focus_in 'Options'
  hears 'Options dialog' '|Commands.|' '|exit.|'
  press "Options window, Tab Tab Tab" keys Tab Tab Tab
  hears 'File Shortcuts.' 'selected radio button'
  press "Options window, Down to Folder Shortcuts" keys Down
  hears 'Folder Shortcuts.' 'selected radio button'
  press "Options window, shift+Tab to the folder shortcuts" keys shift+Tab
  hears '|Folder shortcuts.|' '|docs.|'
  press "folder shortcuts, Down" keys Down
  hears '|work.|'
  press "folder shortcuts, Menu" keys Menu
  hears '|Properties of work.|'
  # One key at a time: under load the second of two quick ones was lost now and then.
  press "pop-up menu, Escape" keys Escape
  hears '|Folder shortcuts.|' '|work.|'
  press "Options window, Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Options push button.|'

  # ---- the Options lists by keyboard, the picker's drive box (screen_reader_lists.sh) ----
  options_lists_by_keyboard
  picker_drive_box
  # ---- end of the lists' cases ----

  # ---- password boxes and questions after questions (screen_reader_passwords.sh) ----
  . "$HERE/screen_reader_passwords.sh"
  password_box_cases
  question_after_question_cases
  reserved_name_questions
  change_path_questions
  # ---- end of password boxes and questions after questions ----

  # Display Properties: the path box is no Tab stop; the customised option and Browse say
  # the path the setting names.
  # The questions leave the focus in the command box.
  press "bar, display, Return" typed 'display'
  keys Return
  focus_in 'Display Properties'
  hears 'Display Properties dialog' 'Cancel push button'
  press "Display Properties, shift+Tab shift+Tab to Browse" keys shift+Tab shift+Tab
  hears 'Browse push button' 'Path: c:\velmos\sky.bmp'
  press "Display Properties, shift+Tab to the customised option" keys shift+Tab
  hears 'Customised picture (Current)' 'radio button' 'Path: c:\velmos\sky.bmp'
  # Preview tells what the preview shows once pressed, the picture alone says nothing; no
  # option is chosen at opening, and the arrows only move among them until Space chooses.
  press "Display Properties, Alt+P with no option chosen" keys alt+p
  hears '|notification Preview: customised picture.|'
  press "Display Properties, Up to Grey, blank" keys Up
  hears 'Grey, blank' 'radio button'
  press "Display Properties, Space on Grey, blank" keys space
  wait_until quiet
  press "Display Properties, Alt+P on Grey, blank" keys alt+p
  hears '|notification Preview: grey, blank.|'
  press "Display Properties, Down to the customised option" keys Down
  hears 'Customised picture (Current)'
  press "Display Properties, Alt+P on the customised picture, which is not there" keys alt+p
  hears '|notification Preview: invalid picture.|'
  press "Display Properties, Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Command box text.|'
  folder_delete_by_keyboard
  change_file_path_window
  error_solving_window
  about_address

  # A status line that changes: a second prefix's launcher, whose hotkey the first one holds.
  press "second launcher, its hotkey held" start_on second
  hears '|Velmo Strell frame.|' '|Command box text.|' '|The hotkey is in use by another program.|'
  press "second bar, Orca's title command twice (the status line)" keys Insert+KP_Enter Insert+KP_Enter
  hears '|Velmo Strell|' '|The hotkey is in use by another program.|' 'statusbar'
  echo passed >"$work/result"
  exit 0
fi

# ---- set-up ----------------------------------------------------------------------------------
dist=$1
prefix_tool=$2

unavailable() { missing_component VELMO_REQUIRE_ORCA "$1"; }
for tool in Xvfb xdotool xprop openbox dbus-run-session; do
  command -v "$tool" >/dev/null || unavailable "$tool is not installed"
done
orca=$(command -v orca) || unavailable "Orca is not installed (Debian package orca)"
command -v speech-dispatcher >/dev/null && [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
  unavailable "speech-dispatcher is not installed (Debian package speech-dispatcher)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  unavailable "the accessibility bus's Python binding is not installed (Debian package python3-pyatspi)"

work=$(mktemp -d)
# Nothing of the session stays, also when a timeout kills the test.
guard_test_run "$work"
trap end_test_run EXIT
hold_test_load
# A home of this test alone: Orca's settings, the accessibility bus and speech stay in it.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# The words checked are Orca's English ones.
export LC_ALL=C.UTF-8
unset LANGUAGE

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
printf 'ctrl+alt+v\r\n' >"$drive_c/velmos/hotkey.vlm"
# The background picture setting names a picture file.
printf 'c:\\velmos\\sky.bmp\r\n' >"$drive_c/velmos/wallpaper.vlm"
. "$HERE/screen_reader_lists.sh" && lists_fixture "$drive_c/velmos"
. "$HERE/screen_reader_questions.sh" && setup_fixture "$dist" "$work/install" "$prefix_tool"
# A second prefix past its first start, whose launcher finds that hotkey held by the first.
second_c=$("$prefix_tool" "$work/second")
mkdir -p "$second_c/velmos"
cp "$dist"/* "$drive_c/velmos/hotkey.vlm" "$second_c/velmos/"
printf 'Not first time\r\n' >"$second_c/velmos/first.vlm"
printf 'c:\\my documents\r\n' >"$second_c/velmos/docs.vlm"

stand_in_opener "$work"
status=0
on_display "$session_seconds" dbus-run-session -- bash "$0" --on-display "$work" "$orca" 2>"$work/session.err" || status=$?
cat "$work/record" 2>/dev/null || true
[ -f "$work/result" ] || { tail -20 "$work/session.err" "$work/orca.out" "$work/speech.out" 2>/dev/null; fail "the session on the virtual display did not pass ($status)"; }
echo "screen reader session passed"
