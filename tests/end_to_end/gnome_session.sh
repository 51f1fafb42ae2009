#!/usr/bin/env bash
# The launcher's key on GNOME on Wayland, under the real GNOME Shell and settings daemon,
# headless, on a D-Bus session and a dconf database of the session's own: hotkey.vlm written,
# changed, held and removed while the launcher runs, the launcher's custom shortcut read back
# with gsettings each time beside a shortcut of the user's that stays as it was (a key GNOME
# or the user holds, or a line naming no key, leaves nothing bound and the status line says
# why, as the accessibility bus reads it), and the key
# typed for real (through mutter's remote desktop interface): GNOME's settings daemon starts
# the summon command, the bar comes up with the focus, and after `exit` the same key starts
# the launcher again.
#   gnome_session.sh <velmo-strell> <dist> <velmo-prefix>
# Skipped where GNOME Shell is not installed, unless VELMO_REQUIRE_COMPOSITORS is set (the
# test command installs it).
set -euo pipefail
unset QT_QPA_PLATFORM
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_support.sh"
. "$HERE/compositor_support.sh"

fail() {
  echo "FAILED: $*"
  # In the session: which windows and programs there were.
  [ -z "${DISPLAY:-}" ] || echo "windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | tr '\n' '|'), processes: $(ps -u "$(id -u)" -o args= | cut -c1-80 | tr '\n' '|')"
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log") (end):"; tail -15 "$log"; }
  done
  exit 1
}

media_keys=org.gnome.settings-daemon.plugins.media-keys
folder=/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings
theirs=$folder/custom0/

# ---- in GNOME's session, as its user -------------------------------------------------------
if [ "${1:-}" = --in-session ]; then
  work=$2
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; true' EXIT
  # dconf's service, started by the session bus, keeps the database where this session says.
  export XDG_CONFIG_HOME=$HOME/.config GSETTINGS_BACKEND=dconf XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
  start_session_bus "$work" || fail "no session bus"
  pids+=("$bus_pid")
  # GNOME Shell asks logind for the session on the system bus: one of its own, with no logind.
  dbus-daemon --session --nofork --print-address=3 3>"$work/system-bus" 2>/dev/null &
  pids+=($!)
  system_bus_ready() { [ -s "$work/system-bus" ]; }
  wait_until system_bus_ready || fail "no stand-in system bus"
  export DBUS_SYSTEM_BUS_ADDRESS
  DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$work/system-bus")

  entry() { echo "$media_keys.custom-keybinding:$1"; }
  # The user's own shortcut, which nothing of the launcher's may touch.
  gsettings set "$(entry $theirs)" name 'Terminal'
  gsettings set "$(entry $theirs)" command 'gnome-terminal'
  gsettings set "$(entry $theirs)" binding '<Super>t'
  gsettings set $media_keys custom-keybindings "['$theirs']"
  theirs_kept() {
    [ "$(gsettings get "$(entry $theirs)" name)" = "'Terminal'" ] &&
      [ "$(gsettings get "$(entry $theirs)" command)" = "'gnome-terminal'" ] &&
      [ "$(gsettings get "$(entry $theirs)" binding)" = "'<Super>t'" ]
  }

  gnome-shell --headless --wayland --virtual-monitor 1280x800 --wayland-display velmo-gnome >"$work/shell.log" 2>&1 &
  compositor_pid=$!
  pids+=("$compositor_pid")
  shell_ready() { grep -q "GNOME Shell started" "$work/shell.log" && grep -q "Using public X11 display" "$work/shell.log"; }
  wait_until shell_ready || fail "GNOME Shell did not start"
  export WAYLAND_DISPLAY=velmo-gnome DISPLAY XAUTHORITY
  DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/shell.log" | head -1)
  XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -1)
  GDK_BACKEND=wayland /usr/libexec/gsd-media-keys >"$work/media-keys.log" 2>&1 &
  pids+=($!)
  media_keys_ready() {
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner \
      org.gnome.SettingsDaemon.MediaKeys 2>/dev/null | grep -q true
  }
  wait_until media_keys_ready || fail "GNOME's settings daemon (media keys) did not start"
  mkfifo "$work/keys.in" "$work/keys.out"
  python3 "$work/scripts/mutter_keyboard.py" "$work/keys.in" "$work/keys.out" 2>"$work/keyboard.log" &
  pids+=($!)
  keys() {  # keys request...: one request a line for the keyboard, as mutter_keyboard.py reads them
    printf '%s\n' "$@" >"$work/keys.in"
    local answer
    read -r answer <"$work/keys.out"
    [ "$answer" = ok ] || fail "keyboard: $answer"
  }
  keys "key Shift_L"
  # GNOME Shell starts in its overview, which keeps the keyboard: the desktop as after a login
  # is the overview closed.
  overview_active() {
    gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m org.freedesktop.DBus.Properties.Get \
      org.gnome.Shell OverviewActive 2>/dev/null | grep -q true
  }
  overview_closed() {
    ! overview_active && return 0
    keys "key Escape"
    ! overview_active
  }
  wait_until overview_closed || fail "GNOME Shell's overview stays open"

  hotkey_file=$VELMO_PREFIX/drive_c/velmos/hotkey.vlm
  ours=$folder/$(printf '%s' "$VELMO_PREFIX" | sha256sum | cut -c1-12 | sed 's/^/velmo-strell-/')/
  listed() { [ "$(gsettings get $media_keys custom-keybindings)" = "$1" ]; }
  bound_to() { [ "$(gsettings get "$(entry "$ours")" binding)" = "'$1'" ]; }
  entry_gone() {
    for key in name command binding; do
      [ "$(gsettings get "$(entry "$ours")" $key)" = "''" ] || return 1
    done
  }
  expect_listed_and_bound() {  # case binding
    wait_until bound_to "$2" || fail "$1: the binding is $(gsettings get "$(entry "$ours")" binding), not '$2'"
    wait_until listed "['$theirs', '$ours']" || fail "$1: the list is $(gsettings get $media_keys custom-keybindings)"
    theirs_kept || fail "$1: the user's shortcut changed"
  }
  expect_removed() {  # case
    wait_until listed "['$theirs']" || fail "$1: the list is $(gsettings get $media_keys custom-keybindings)"
    wait_until entry_gone || fail "$1: the entry stays: $(gsettings list-recursively "$(entry "$ours")" | tr '\n' ' ')"
    theirs_kept || fail "$1: the user's shortcut changed"
  }
  # The bar's status line, as the accessibility bus tells it.
  status_line() {
    python3 -c '
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib
def status_of(node, depth=0):
    if node is None or depth > 10:
        return None
    if node.get_role() == Atspi.Role.STATUS_BAR:
        return node.get_name()
    for i in range(node.get_child_count()):
        found = status_of(node.get_child_at_index(i), depth + 1)
        if found is not None:
            return found
    return None
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    try:
        frames = [app.get_child_at_index(j) for j in range(app.get_child_count())]
        if any(frame is not None and frame.get_name() == "Velmo Strell" for frame in frames):
            print(status_of(app) or "")
    except GLib.Error:
        pass' 2>/dev/null
  }
  status_says() { [ "$(status_line)" = "$1" ]; }
  expect_status() {  # case text
    wait_until status_says "$2" || fail "$1: the status line says '$(status_line)', not '$2'"
  }
  bar_window() { x_window_named 'Velmo Strell'; }
  bar_focused() {
    [ -n "$(bar_window)" ] && [ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(printf '0x%x' "$(bar_window)")" ]
  }
  launcher_pid() { pgrep -f -u "$(id -u)" '/velmos/velmos.exe' | head -1; }
  no_launcher() { [ -z "$(launcher_pid)" ]; }
  # press_key case: another window in front, the key typed until GNOME has taken it (its
  # settings daemon binds a new entry a moment after it is written); the bar then has the
  # focus, and the keys typed next are its own.
  press_key() {
    : >"$work/front.record"
    GDK_BACKEND=x11 python3 "$work/scripts/key_panel.py" --title other --log "$work/front.keys" \
      --record "$work/front.record" 2>>"$work/front.log" &
    local front=$!
    front_focused() { [ "$(tail -1 "$work/front.record" 2>/dev/null)" = focused ]; }
    wait_until front_focused || fail "$1: the other window did not get the focus"
    local end=$((SECONDS + wait_seconds))
    until bar_focused; do
      [ "$SECONDS" -lt "$end" ] || fail "$1: the key brought no focused bar up"
      keys "chord Control_L Alt_L space"
      local tries=0
      while ! bar_focused && [ "$tries" -lt 40 ]; do tries=$((tries + 1)); sleep 0.05; done
    done
    kill "$front" 2>/dev/null; wait "$front" 2>/dev/null || true
  }

  printf 'ctrl+alt+space\r\n' >"$hotkey_file"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 velmo-strell >/dev/null 2>"$work/bar.log" &
  wait_until bar_focused || fail "the launcher shows no focused bar"
  expect_listed_and_bound "the key at the start" '<Control><Alt>space'
  # gsettings shows a string in GVariant's text form, which quotes it as need be.
  string_of() { python3 -c 'import sys; from gi.repository import GLib; print(GLib.Variant.parse(None, sys.argv[1]).get_string())' "$1"; }
  [ "$(string_of "$(gsettings get "$(entry "$ours")" name)")" = "Velmo Strell ($VELMO_PREFIX)" ] ||
    fail "the entry's name is $(gsettings get "$(entry "$ours")" name)"
  command_line=$(gsettings get "$(entry "$ours")" command)
  launcher=$(readlink "/proc/$(launcher_pid)/exe")
  # The command as GNOME splits it: each argument whole, the prefix's blank and quote kept.
  python3 -c '
import sys
from gi.repository import GLib
command = GLib.Variant.parse(None, sys.argv[1]).get_string()
want = ["/usr/bin/env", "VELMO_PREFIX=" + sys.argv[2], sys.argv[3], "--show"]
ok, argv = GLib.shell_parse_argv(command)
sys.exit(0 if argv == want else "the command splits into %r, not %r" % (argv, want))' \
    "$command_line" "$VELMO_PREFIX" "$launcher" || fail "the command $command_line"

  press_key "the key, the launcher running"

  printf 'super+shift+F7\r\n' >"$hotkey_file"
  expect_listed_and_bound "the key changed" '<Shift><Super>F7'

  # The user's terminal has Super+T: nothing of ours stays bound.
  printf 'super+t\r\n' >"$hotkey_file"
  expect_removed "a key GNOME holds (the user's shortcut)"
  expect_status "a key GNOME holds (the user's shortcut)" "The hotkey is in use by another program."
  # A line that names no key: nothing bound, and the status line says so.
  printf 'ctrl+alt+space\r\n' >"$hotkey_file"
  expect_listed_and_bound "the key again" '<Control><Alt>space'
  printf 'ctrl+alt+nosuchkey\r\n' >"$hotkey_file"
  expect_removed "a line naming no key"
  expect_status "a line naming no key" "The hotkey in hotkey.vlm is not understood."
  # GNOME's own: Super+Space switches the input source.
  printf 'super+space\r\n' >"$hotkey_file"
  expect_removed "a key GNOME holds (its own binding)"
  expect_status "a key GNOME holds (its own binding)" "The hotkey is in use by another program."

  # The entry outlives the launcher: the key starts it again.
  printf 'ctrl+alt+space\r\n' >"$hotkey_file"
  expect_listed_and_bound "the key once more" '<Control><Alt>space'
  press_key "the key before exit"
  keys "type exit" "key Return"
  wait_until no_launcher || fail "exit did not end the launcher"
  bound_to '<Control><Alt>space' || fail "the entry went with the launcher"
  press_key "the key, no launcher running"

  # The file removed: the entry goes, the user's stays.
  rm "$hotkey_file"
  expect_removed "hotkey.vlm removed"
  keys "type exit" "key Return"
  wait_until no_launcher || fail "exit did not end the launcher GNOME started"
  echo passed >"$work/result"
  exit 0
fi

# ---- the test: a throw-away user's session -------------------------------------------------
strell=$1 dist=$2 prefix_tool=$3
unavailable() { missing_component VELMO_REQUIRE_COMPOSITORS "$1"; }
for tool in gnome-shell /usr/libexec/gsd-media-keys gsettings gdbus dbus-daemon Xwayland xdotool xprop setpriv; do
  command -v "$tool" >/dev/null || [ -x "$tool" ] || unavailable "$tool is not installed"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "4.0"); from gi.repository import Gtk' 2>/dev/null ||
  unavailable "GTK 4 for Python is not installed (Debian packages python3-gi and gir1.2-gtk-4.0)"
[ -e /usr/libexec/dconf-service ] || unavailable "dconf's service is not installed (Debian package dconf-service)"

make_session_work "$strell" "$dist" key_panel.py mutter_keyboard.py gnome_session.sh
# A blank and a quote in the prefix's path: GNOME must start the command with it whole.
prefix="$work/my prefix's"
make_session_prefix "$prefix_tool" "$dist" "$prefix"
printf 'c:\\my documents\r\n' >"$drive_c/velmos/docs.vlm"
stand_in_opener "$work"

as_session_user "$work" HOME="$work/home" PATH="$work/bin:/usr/bin:/bin" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
  VELMO_PREFIX="$prefix" VELMO_WAIT_SECONDS="$wait_seconds" \
  timeout "$session_seconds" bash "$work/scripts/gnome_session.sh" --in-session "$work" || true
[ -f "$work/result" ] || fail "the session under GNOME Shell did not pass"
echo "GNOME session passed"
