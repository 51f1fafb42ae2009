#!/usr/bin/env bash
# The launcher's own key under KDE Plasma on Wayland, headless: kwin on its virtual backend,
# xdg-desktop-portal and KDE's backend of it in one D-Bus session, the key in hotkey.vlm.
# kwin lets no test type into its global shortcuts, so the key is fired as kglobalaccel fires
# it (invokeShortcut). Checked: kglobalaccel shows the launcher's component with the file's
# key; the key brings the bar up focused over another window, and the keys typed next are the
# bar's, as when a command bound to a key in KDE's settings summons it; a new key in the file
# replaces the old one without a restart; a key kwin holds is reported in the status line and
# nothing of the launcher's takes it; nothing opens KDE's shortcut settings; after `exit` the
# launcher's key is gone from kglobalaccel, and a killed launcher's is forgotten by the next
# start without a key file. VELMO_KDE_KEY_ROUNDS=n also times key to focus,
# n rounds of the launcher's key against the bound command.
#   kde_hotkey_session.sh <velmo-strell> <dist> <velmo-prefix>
# Missing components skip the test, unless VELMO_REQUIRE_COMPOSITORS is set (the test command
# installs them); kwin, where it cannot run, skips even then.
set -euo pipefail
unset QT_QPA_PLATFORM
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_support.sh"
. "$HERE/compositor_support.sh"

# Qt key codes as kglobalaccel keeps them.
ctrl_alt_space=201326624 ctrl_alt_k=201326667 alt_f4=150994995

# ---- in the session, as its user ------------------------------------------------------------
if [ "${1:-}" = --in-session ]; then
  work=$2
  pids=()
  trap 'trap - ERR; for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
  # A command that fails outside a check says where.
  trap 'fail "the session stopped at line $LINENO"' ERR
  export XDG_CURRENT_DESKTOP=KDE
  # What a user binds by hand: a command kglobalaccel starts on its key (a file of its own
  # folder is a component of its own, read when it starts).
  mkdir -p "$HOME/.local/share/kglobalaccel"
  cat >"$HOME/.local/share/kglobalaccel/velmo-bound.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Velmo Strell bound by hand
Exec=/usr/bin/env VELMO_PREFIX=$VELMO_PREFIX $work/bin/velmo-strell --show
X-KDE-Shortcuts=Ctrl+Alt+B
DESKTOP
  started=0
  start_kwin "$work" || started=$?
  if [ "$started" = 2 ]; then
    echo "kwin cannot run here: $(tail -1 "$work/kwin.log")" >"$work/skipped"
    exit 0
  fi
  [ "$started" = 0 ] || fail "kwin did not start"
  pids+=("$compositor_pid" "$seat_keyboard" "$bus_pid")
  drive_c=$VELMO_PREFIX/drive_c
  shortcuts() { /usr/bin/python3 "$work/scripts/kde_shortcuts.py" "$@"; }
  on_bus() { [ "$(gdbus call -e -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner "$1")" = "(true,)" ]; }

  QT_QPA_PLATFORM=offscreen /usr/lib/*/libexec/xdg-desktop-portal-kde >"$work/portal-kde.log" 2>&1 &
  pids+=($!)
  wait_until on_bus org.freedesktop.impl.portal.desktop.kde || fail "KDE's portal backend did not start"
  /usr/libexec/xdg-desktop-portal >"$work/portal.log" 2>&1 &
  pids+=($!)
  wait_until on_bus org.freedesktop.portal.Desktop || fail "xdg-desktop-portal did not start"

  bar_x_window() { x_window_named 'Velmo Strell'; }
  bar_focused() {
    [ -n "$(bar_x_window)" ] &&
      [ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(printf '0x%x' "$(bar_x_window)")" ]
  }
  # Our component's shortcuts, as kglobalaccel lists them.
  ours() { shortcuts list velmo_strell_; }
  holds() { [ "$(ours | cut -d' ' -f2-)" = "$1" ]; }
  set_key() { printf '%s\r\n' "$1" >"$drive_c/velmos/hotkey.vlm"; }

  # Another program's X11 window has the focus; the key brings the bar up over it, focused,
  # and the keys typed at once are the bar's.
  opened=0
  summoned_by_key() {
    local case=$1 component=${2:-} shortcut=${3:-}
    : >"$work/front.keys"
    : >"$work/front.record"
    GDK_BACKEND=x11 python3 "$work/scripts/key_panel.py" --title other --log "$work/front.keys" \
      --record "$work/front.record" 2>>"$work/front.log" &
    local front=$!
    front_focused() { [ "$(tail -1 "$work/front.record" 2>/dev/null)" = focused ]; }
    wait_until front_focused || fail "$case: the other window did not get the focus"
    ! bar_focused || fail "$case: the bar kept the focus"
    [ -n "$component" ] || component=$(ours | cut -d' ' -f1)
    [ -n "$shortcut" ] || shortcut=$(ours | cut -d' ' -f2)
    local started
    started=$(date +%s%N)
    shortcuts invoke "$component" "$shortcut" || fail "$case: kglobalaccel did not fire $component's $shortcut"
    wait_until bar_focused || fail "$case: the key did not bring the bar up focused"
    echo "kde: $case: the key brought the bar up focused in $((($(date +%s%N) - started) / 1000000)) ms"
    type-keys 'dir c:\windows\system' Return
    opened=$((opened + 1))
    expect_opened "$opened" "$drive_c/windows/system"
    [ ! -s "$work/front.keys" ] || fail "$case: the other window got keys: $(tr '\n' ' ' <"$work/front.keys")"
    kill "$front"
    wait "$front" 2>/dev/null || true
  }

  set_key ctrl+alt+space
  WAYLAND_DEBUG=0 velmo-strell >/dev/null 2>"$work/bar.log" &
  echo $! >"$work/bar.pid"
  pids+=($!)
  wait_until bar_focused || fail "the launcher shows no focused bar (windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | tr '\n' '|'))"
  wait_until holds "summon_CTRL_ALT_space $ctrl_alt_space $ctrl_alt_space" ||
    fail "kglobalaccel has no Ctrl+Alt+Space of the launcher's: $(ours)"
  [ "$(ours | wc -l)" = 1 ] && [[ "$(ours)" =~ ^velmo_strell_[0-9a-f]{12}\  ]] ||
    fail "kglobalaccel has other shortcuts of the launcher's: $(ours)"
  echo "kde: kglobalaccel: $(ours)"
  # KDE's 5.27 backend registers the list given with the session; asked to bind it as well, it
  # opens its settings (systemsettings://kcm_keys/...) in front of the user.
  ! grep -E 'BindShortcuts called|systemsettings://' "$work/portal-kde.log" ||
    fail "the launcher asked KDE's 5.27 backend to bind its shortcuts"
  summoned_by_key "ctrl+alt+space"
  # The bar summoned as a user's own KDE shortcut does it: a command kglobalaccel starts.
  summoned_by_key "velmo-strell --show bound in KDE" velmo-bound.desktop _launch

  # Key to focus, the launcher's own key against the bound command (benchmarks/kde_key_to_focus.sh).
  if [ -n "${VELMO_KDE_KEY_ROUNDS:-}" ]; then
    GDK_BACKEND=x11 python3 "$work/scripts/key_panel.py" --title other 2>>"$work/front.log" &
    pids+=($!)
    front_shown() { [ -n "$(x_window_named other)" ]; }
    wait_until front_shown || fail "the other window did not come"
    /usr/bin/python3 "$work/scripts/kde_focus_timer.py" "$VELMO_KDE_KEY_ROUNDS" "$(x_window_named other)" \
      "$(bar_x_window)" "$(ours | cut -d' ' -f1):$(ours | cut -d' ' -f2)" velmo-bound.desktop:_launch >"$work/timer.out" ||
      fail "the timing failed: $(cat "$work/timer.out")"
    sed 's/^/kde: key to focus: /' "$work/timer.out"
    kill "${pids[-1]}"
  fi

  # A new key in the file, taken without a restart; the old one is given back.
  set_key ctrl+alt+k
  wait_until holds "summon_CTRL_ALT_k $ctrl_alt_k $ctrl_alt_k" ||
    fail "hotkey.vlm changed to ctrl+alt+k, kglobalaccel has: $(ours)"
  [ -z "$(shortcuts holder "$ctrl_alt_space")" ] || fail "Ctrl+Alt+Space is still held by: $(shortcuts holder "$ctrl_alt_space")"
  summoned_by_key "ctrl+alt+k, written while the launcher runs"

  # A key kwin holds (Alt+F4 closes a window): the launcher's shortcut gets none, the status
  # line says so, and kwin keeps it.
  set_key alt+f4
  wait_until holds "summon_ALT_F4 - $alt_f4" ||
    fail "hotkey.vlm names alt+f4, kglobalaccel has: $(ours)"
  [ "$(shortcuts holder "$alt_f4")" = "kwin Window Close" ] || fail "Alt+F4 is held by: $(shortcuts holder "$alt_f4")"
  told_held() { /usr/bin/python3 "$work/scripts/accessible_names.py" "Velmo Strell" "status bar" | grep -qxF "The hotkey is in use by another program."; }
  wait_until told_held || fail "the status line says: $(/usr/bin/python3 "$work/scripts/accessible_names.py" "Velmo Strell" "status bar")"
  echo "kde: alt+f4, which kwin holds: the status line says \"$(/usr/bin/python3 "$work/scripts/accessible_names.py" "Velmo Strell" "status bar")\""

  # The key again, then exit: nothing of the launcher's keeps a key.
  set_key ctrl+alt+space
  wait_until holds "summon_CTRL_ALT_space $ctrl_alt_space $ctrl_alt_space" ||
    fail "hotkey.vlm back at ctrl+alt+space, kglobalaccel has: $(ours)"
  summoned_by_key "ctrl+alt+space again"
  type-keys exit Return
  bar_ended() { ended "$(cat "$work/bar.pid")"; }
  wait_until bar_ended || fail "exit did not end the launcher"
  given_back() { [ -z "$(ours)" ] && [ -z "$(shortcuts holder "$ctrl_alt_space")" ]; }
  wait_until given_back || fail "after exit kglobalaccel still has: $(ours)"
  echo "kde: after exit kglobalaccel holds nothing of the launcher's"

  # A launcher killed keeps its key registered; the next one, started without a key file,
  # gives it back.
  velmo-strell >/dev/null 2>>"$work/bar.log" &
  echo $! >"$work/bar.pid"
  disown  # its end by a signal is no news
  wait_until holds "summon_CTRL_ALT_space $ctrl_alt_space $ctrl_alt_space" || fail "a new launcher did not take its key: $(ours)"
  kill -KILL "$(cat "$work/bar.pid")"
  wait_until bar_ended || fail "the killed launcher did not end"
  [ -n "$(ours)" ] || fail "kglobalaccel forgot the key of a launcher killed"
  rm "$drive_c/velmos/hotkey.vlm"
  velmo-strell >/dev/null 2>>"$work/bar.log" &
  echo $! >"$work/bar.pid"
  wait_until bar_focused || fail "the launcher without a key file shows no focused bar"
  wait_until given_back || fail "a launcher started without a key file left what a killed one had: $(ours)"
  type-keys exit Return
  wait_until bar_ended || fail "exit did not end the launcher"
  echo "kde: a killed launcher's key given back by the next start without a key file"
  echo passed >"$work/result"
  exit 0
fi

# ---- set-up ---------------------------------------------------------------------------------
strell=$1 dist=$2 prefix_tool=$3
unavailable() { missing_component VELMO_REQUIRE_COMPOSITORS "$1"; }
for tool in kwin_wayland dbus-daemon gdbus Xwayland xdotool xprop setpriv; do
  command -v "$tool" >/dev/null || unavailable "$tool is not installed"
done
[ -x /usr/libexec/xdg-desktop-portal ] || unavailable "xdg-desktop-portal is not installed"
compgen -G "/usr/lib/*/libexec/xdg-desktop-portal-kde" >/dev/null ||
  unavailable "KDE's portal backend is not installed (Debian package xdg-desktop-portal-kde)"
/usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "4.0"); from gi.repository import Gtk' 2>/dev/null ||
  unavailable "GTK 4 for Python is not installed (Debian packages python3-gi and gir1.2-gtk-4.0)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  unavailable "the accessibility bus's Python binding is not installed (Debian package python3-pyatspi)"

make_session_work "$strell" "$dist" key_panel.py kde_shortcuts.py kde_focus_timer.py accessible_names.py kde_hotkey_session.sh
make_session_prefix "$prefix_tool" "$dist" "$work/prefix"
printf 'c:\\my documents\r\n' >"$drive_c/velmos/docs.vlm"
stand_in_opener "$work"

as_session_user "$work" HOME="$work/home" PATH="$work/bin:/usr/bin:/bin" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
  VELMO_PREFIX="$work/prefix" VELMO_WAIT_SECONDS="$wait_seconds" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  VELMO_KDE_KEY_ROUNDS="${VELMO_KDE_KEY_ROUNDS:-}" \
  timeout "$session_seconds" bash "$work/scripts/kde_hotkey_session.sh" --in-session "$work" || true
[ ! -f "$work/skipped" ] || { echo "skipped: $(cat "$work/skipped")"; exit 77; }
[ -f "$work/result" ] || fail "the KDE session did not pass"
echo "kde hotkey session passed"
