#!/usr/bin/env bash
# The bar summoned under a real Wayland compositor, headless: sway, mutter (GNOME's) or kwin
# (KDE's). For Qt's native Wayland plugin, for the xcb plugin through Xwayland, and for the
# plugin the launcher picks itself: another program's window (native, or X11) holds the focus
# and starts `velmo-strell --show` as a panel does, with the compositor's activation token
# (only in DESKTOP_STARTUP_ID, as Debian 12's GLib gives it, or in XDG_ACTIVATION_TOKEN too),
# or the command starts with none. The keys typed the moment the summon ends must reach the
# command box (a stand-in xdg-open records what the bar opens) and the other window must log
# none of them; a summon the compositor refuses ends with status 1 and one line on standard
# error. Then a program the bar starts must get the focus with a token of its own, and the
# bar's place must be kept across `exit` and a new start.
#   wayland_session.sh sway|mutter|kwin <velmo-strell> <dist> <velmo-prefix>
# A compositor that is not installed skips the test, unless VELMO_REQUIRE_COMPOSITORS is set
# (the test command installs them); kwin, where it cannot run, skips even then. Under kwin
# only X11 windows can be typed into, so only the cases with X11 windows run there.
set -euo pipefail
unset QT_QPA_PLATFORM  # each case sets it, or leaves it unset for the launcher's own choice
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_support.sh"
. "$HERE/compositor_support.sh"

# ---- in the compositor's session, as its user ----------------------------------------------
if [ "${1:-}" = --in-session ]; then
  work=$2 compositor=$3
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; true' EXIT
  started=0
  "start_$compositor" "$work" "$work/scripts/sway.config" || started=$?
  if [ "$started" = 2 ]; then
    echo "$compositor cannot run here: $(tail -1 "$work/$compositor.log")" >"$work/skipped"
    exit 0
  fi
  [ "$started" = 0 ] || fail "$compositor did not start"
  pids+=("$compositor_pid" "$seat_keyboard" "${bus_pid:-}")
  drive_c=$VELMO_PREFIX/drive_c
  opened=0

  # Who has the keyboard focus, as the compositor tells it: sway's tree names the focused
  # window; mutter names an X11 one on the root window, and a native one is known by the
  # keyboard's enter and leave events in the bar's own protocol log.
  sway_focused() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        print("%s|%s|%d|%d" % (node.get("name"), node.get("shell"), node["rect"]["x"], node["rect"]["y"]))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
  }
  bar_x_window() { x_window_named 'Velmo Strell'; }
  bar_native_focused() {
    [ "$(grep -oE 'wl_keyboard@[0-9]+\.(enter|leave)' "$work/bar.log" 2>/dev/null | tail -1 | sed 's/.*\.//')" = enter ]
  }
  bar_focused() {
    if [ "$compositor" = sway ]; then
      [ "$(sway_focused | cut -d'|' -f1)" = "Velmo Strell" ]
    elif [ -n "$(bar_x_window)" ]; then
      [ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(printf '0x%x' "$(bar_x_window)")" ]
    else
      bar_native_focused
    fi
  }
  # Who holds the focus, for a failure's message.
  focus_report() {
    local bar
    bar=$(bar_x_window)
    [ -z "$bar" ] || bar=$(printf '0x%x' "$bar")
    echo "bar window ${bar:-native}, X focus $(printf '0x%x' "$(xdotool getwindowfocus 2>/dev/null || echo 0)"), active window $(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed 's/.*# //'), the other window's record: $(tr '\n' ' ' <"$work/front.record")"
  }
  last_record_is() { [ "$(tail -1 "$1" 2>/dev/null)" = "$2" ]; }

  # start_bar plugin [token]: a launcher started on its own prefix, with a token of its start
  # (one no compositor made, which no program it starts may inherit) or none; "default"
  # leaves QT_QPA_PLATFORM unset.
  start_token=velmo-start-token_TIME0
  start_bar() {
    local plugin=(env -u QT_QPA_PLATFORM) token=(env -u XDG_ACTIVATION_TOKEN -u DESKTOP_STARTUP_ID)
    [ "$1" = default ] || plugin=(env "QT_QPA_PLATFORM=$1")
    [ -z "${2:-}" ] || token=(env "XDG_ACTIVATION_TOKEN=$2" "DESKTOP_STARTUP_ID=$2")
    : >"$work/bar.log"
    WAYLAND_DEBUG=1 "${token[@]}" "${plugin[@]}" velmo-strell >/dev/null 2>"$work/bar.log" &
    echo $! >"$work/bar.pid"
    wait_until bar_focused || fail "the launcher ($1) shows no focused bar"
    graphics_stack_as_needed "$1"
  }
  # Mesa's drivers and LLVM come with Qt's EGL buffer integration: a native bar goes without it
  # where the compositor draws the frames (sway), and keeps it where Qt draws its own (mutter),
  # and says nothing of it either way.
  graphics_stack_as_needed() {
    [ "$(plugin_in_use)" = wayland ] || return 0
    local mesa=no
    ! grep -qE '/dri/|libLLVM|libEGL_mesa' "/proc/$(cat "$work/bar.pid")/maps" || mesa=yes
    ! grep -q 'buffer integration' "$work/bar.log" || fail "$1 bar: $(grep -m1 'buffer integration' "$work/bar.log")"
    case $compositor in
      sway) [ "$mesa" = no ] || fail "$1 bar: Mesa's drivers or LLVM loaded under sway" ;;
      mutter) [ "$mesa" = yes ] || fail "$1 bar: no buffer integration under mutter, which leaves Qt's frame undrawn" ;;
    esac
  }
  bar_ended() { ended "$(cat "$work/bar.pid")"; }
  # The bar again in front, as the user clicks it, once a window it started is closed.
  focus_bar() {
    if [ "$compositor" = sway ]; then
      swaymsg '[title="^Velmo Strell$"] focus' >/dev/null
    elif [ -n "$(bar_x_window)" ]; then
      xdotool windowactivate "$(bar_x_window)"
    fi
    wait_until bar_focused || fail "the bar cannot be given the focus"
  }
  end_bar() {
    bar_focused || focus_bar
    type-keys exit Return
    wait_until bar_ended || fail "exit did not end the launcher"
  }
  plugin_in_use() { if [ -n "$(bar_x_window)" ]; then echo xcb; else echo wayland; fi; }

  # Another program's window, native or X11, that has the focus.
  start_front() {  # front tokens
    local backend=wayland
    [ "$1" = x11 ] && backend=x11
    : >"$work/front.keys"
    : >"$work/front.record"
    GDK_BACKEND=$backend python3 "$work/scripts/key_panel.py" --title other --log "$work/front.keys" \
      --record "$work/front.record" --launch "$work/bin/summon" --tokens "$2" 2>>"$work/front.log" &
    front_pid=$!
    echo "$front_pid" >"$work/front.pid"
    front_focused() { last_record_is "$work/front.record" focused; }
    wait_until front_focused || fail "the other window ($1) did not get the focus"
  }
  end_front() { kill "$front_pid"; wait "$front_pid" 2>/dev/null || true; }

  # summon plugin front token: the other window in front starts the summon (F5), or it starts
  # without a token; then the keys typed at once must be the bar's, or, where the desktop may
  # refuse, the summon must say so.
  summon() {
    local plugin=$1 front=$2 token=$3 may_refuse=
    [[ ",${4:-}," != *",$compositor,"* ]] || may_refuse=yes
    local case="$plugin bar, $front window in front, token: $token"
    opened=$(wc -l <"$work/opened" 2>/dev/null || echo 0)
    rm -f "$work"/summon.*
    start_front "$front" "${token/none/startup-id}"
    if [ "$token" = none ]; then
      if [ "$compositor" = sway ]; then swaymsg exec "$work/bin/summon" >/dev/null; else setsid "$work/bin/summon" & fi
    else
      type-keys "" F5
    fi
    summoned() { [ -s "$work/summon.status" ]; }
    wait_until summoned || fail "$case: the summon did not end"
    local status xdg startup
    status=$(cat "$work/summon.status")
    xdg=$(sed -n 's/^XDG_ACTIVATION_TOKEN=//p' "$work/summon.tokens")
    startup=$(sed -n 's/^DESKTOP_STARTUP_ID=//p' "$work/summon.tokens")
    printf '%s\n' "$xdg" "$startup" >>"$work/summon-tokens.all"
    case $token in
      startup-id) [ -z "$xdg" ] && [ -n "$startup" ] || fail "$case: the panel gave the tokens '$xdg' and '$startup'" ;;
      both) [ -n "$xdg" ] && [ "$xdg" = "$startup" ] || fail "$case: the panel gave the tokens '$xdg' and '$startup'" ;;
      none) [ -z "$xdg$startup" ] || fail "$case: a plain start came with the tokens '$xdg' and '$startup'" ;;
    esac
    if [ "$status" = 0 ]; then
      [ ! -s "$work/summon.err" ] || fail "$case: a summon with status 0 said: $(cat "$work/summon.err")"
      opened=$((opened + 1))
      wait_until opened_count "$opened" ||
        fail "$case: status 0 after $(cat "$work/summon.ms") ms, but the bar got no keys; the other window got: $(tr '\n' ' ' <"$work/front.keys"); $(focus_report)"
      expect_opened "$opened" "$drive_c/windows/system"
      grep -qvx F5 "$work/front.keys" && fail "$case: the other window got keys: $(tr '\n' ' ' <"$work/front.keys")"
      bar_focused || fail "$case: the compositor names another window focused"
      echo "$compositor: $case: focused in $(cat "$work/summon.ms") ms"
    else
      [ -n "$may_refuse" ] || fail "$case: the summon ended with status $status: $(cat "$work/summon.err")"
      [ "$status" = 1 ] || fail "$case: a refused summon ended with status $status"
      [ "$(wc -l <"$work/summon.err")" = 1 ] && grep -q '^velmo-strell: ' "$work/summon.err" ||
        fail "$case: a refused summon said: $(cat "$work/summon.err")"
      [ "$(cat "$work/summon.ms")" -le 2500 ] || fail "$case: a refused summon took $(cat "$work/summon.ms") ms"
      back_to_front() { grep -qx Return "$work/front.keys"; }
      wait_until back_to_front || fail "$case: after a refused summon the keys reached neither window"
      ! bar_focused || fail "$case: the summon said refused, but the bar has the focus"
      echo "$compositor: $case: refused ($(cat "$work/summon.err"))"
    fi
    end_front
  }

  # A program the bar starts (the stand-in file manager opens c:\velmos) gets the focus, with a
  # token that is none the bar itself was given.
  started_program_focused() {
    local plugin=$1
    opened=$(($(wc -l <"$work/opened" 2>/dev/null || echo 0) + 1))
    type-keys 'dir c:\velmos' Return
    expect_opened "$opened" "$drive_c/velmos"
    started_focused() { grep -qx focused "$work/started.record" 2>/dev/null; }
    wait_until started_focused || fail "$plugin bar: the program it started did not get the focus"
    local xdg startup given
    xdg=$(sed -n 's/^XDG_ACTIVATION_TOKEN=//p' "$work/started.record")
    startup=$(sed -n 's/^DESKTOP_STARTUP_ID=//p' "$work/started.record")
    [ -n "$xdg$startup" ] || fail "$plugin bar: the program it started got no token"
    [ "$(cat "$work/started.env")" = unset ] ||
      fail "$plugin bar: the program it started inherited QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=$(cat "$work/started.env")"
    for given in "$xdg" "$startup"; do
      [ -z "$given" ] || ! grep -qxF -- "$given" <(echo "$start_token"; cat "$work/summon-tokens.all") ||
        fail "$plugin bar: the program it started inherited the token $given"
    done
    kill "$(cat "$work/started.pid")" 2>/dev/null || true
    rm -f "$work/started.record"
    echo "$compositor: $plugin bar: the program it started got the focus, with a token of its own"
  }

  # The place: where the compositor shows the bar (sway tells it of any window, natively too;
  # otherwise only an X11 one can be placed), the bar moved there comes back after exit and a
  # new start; where nobody can tell it, the saved place stays as it was.
  x_position() {
    local window
    window=$(bar_x_window)
    [ -n "$window" ] || return 0
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'
  }
  bar_position() {
    if [ "$compositor" = sway ]; then
      swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("name") == "Velmo Strell":
        print("%d,%d" % (node["rect"]["x"], node["rect"]["y"]))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' | head -1
    else
      x_position
    fi
  }
  # In twips, as the launcher prints numbers (with a space before and after).
  saved_place() { echo "$(tr -d '\r\n ' <"$drive_c/velmos/top.txt")/$(tr -d '\r\n ' <"$drive_c/velmos/left.txt")"; }
  place_kept() {
    local plugin=$1 before after saved initial
    initial=$(bar_position)
    if [ -n "$initial" ]; then
      # Somewhere it has not been yet (an earlier plugin's bar may have been left at the first).
      local x=200 y=150
      [ "${initial%%,*}" -ge 300 ] || { x=400 y=250; }
      if [ "$compositor" = sway ]; then
        swaymsg "[title=\"^Velmo Strell\$\"] move position $x $y" >/dev/null
      else
        xdotool windowmove "$(bar_x_window)" "$x" "$y"
      fi
      moved() { [ "$(bar_position)" != "$initial" ]; }
      wait_until moved || fail "$plugin bar: the bar could not be moved"
      before=$(bar_position)
      end_bar
      start_bar "$1"
      after=$(bar_position)
      [ "$after" = "$before" ] || fail "$plugin bar: left at $before, it came back at $after"
    else
      saved=$(saved_place)
      end_bar
      [ "$(saved_place)" = "$saved" ] || fail "$plugin bar: the saved place $saved became $(saved_place)"
      start_bar "$1"
    fi
    echo "$compositor: $plugin bar: place kept"
  }

  # VELMO_SESSION_SURVEY=1 goes on after a case that fails, to show how every case fares.
  check() {
    if [ -n "${VELMO_SESSION_SURVEY:-}" ]; then
      ( "$@" ) || true
      [ ! -s "$work/front.pid" ] || kill "$(cat "$work/front.pid")" 2>/dev/null || true
      ! bar_ended || start_bar "$current"
    else
      "$@"
    fi
    return 0
  }

  # One launcher per plugin: the summons, a start of its own, then its place.
  # Where the compositor decides, a case may be refused (the last column names those that
  # do), and the summon must say so: mutter gives a native window no focus without the token
  # of the user's action. An X11 window's startup ID is no token that sway knows: the bar then
  # asks again with its own surface's, which sway grants.
  #          plugin   front   token       (may be refused by)
  cases="    wayland  native  startup-id
             wayland  native  both
             wayland  x11     startup-id
             wayland  native  none        mutter
             xcb      x11     startup-id
             xcb      native  both
             xcb      x11     none
             xcb      native  none
             default  native  startup-id
             default  native  both"
  # Under kwin the keys reach X11 windows only.
  [ "$compositor" != kwin ] || cases=$(grep -E '^ *(xcb|default) +x11 ' <<<"$cases
             default  x11     startup-id
             default  x11     both")
  current=
  while read -r plugin front token refusal; do
    if [ "$plugin" != "$current" ]; then
      [ -z "$current" ] || { check started_program_focused "$current"; check place_kept "$current"; end_bar; }
      current=$plugin
      start_bar "$plugin" "$start_token"
      [ "$plugin" = default ] || [ "$(plugin_in_use)" = "$plugin" ] || fail "QT_QPA_PLATFORM=$plugin ran $(plugin_in_use)"
      [ "$plugin" != default ] || [ "$(plugin_in_use)" = "$expected_default" ] ||
        fail "the launcher's own choice under $compositor is $(plugin_in_use), not $expected_default"
    fi
    check summon "$plugin" "$front" "$token" "$refusal"
  done <<<"$cases"
  check started_program_focused "$current"
  check place_kept "$current"

  # A compositor that refuses every activation: the summon says so.
  if [ "$compositor" = sway ]; then
    swaymsg focus_on_window_activation none >/dev/null
    check summon default native both sway
    [ "$(cat "$work/summon.status")" = 1 ] || fail "under focus_on_window_activation none the summon ended with 0"
  fi
  end_bar
  [ -n "${VELMO_SESSION_SURVEY:-}" ] || echo passed >"$work/result"
  exit 0
fi

# ---- set-up ----------------------------------------------------------------------------------
compositor=$1 strell=$2 dist=$3 prefix_tool=$4
# The plugin the launcher picks itself in a Wayland session: natively under sway, which
# places neither kind of window and shows only a native one sharp at scale 2; through
# Xwayland elsewhere, where only an X11 window keeps its place.
expected_default=xcb
[ "$compositor" != sway ] || expected_default=wayland

unavailable() { missing_component VELMO_REQUIRE_COMPOSITORS "$1"; }
case $compositor in
  sway) needed="sway swaymsg wtype Xwayland" ;;
  mutter) needed="mutter dbus-daemon Xwayland" ;;
  kwin) needed="kwin_wayland dbus-daemon Xwayland" ;;
  *) echo "unknown compositor $compositor"; exit 2 ;;
esac
for tool in $needed xdotool xprop xwininfo setpriv; do
  command -v "$tool" >/dev/null || unavailable "$tool is not installed"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "4.0"); from gi.repository import Gtk' 2>/dev/null ||
  unavailable "GTK 4 for Python is not installed (Debian packages python3-gi and gir1.2-gtk-4.0)"
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
  compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  unavailable "Qt's Wayland plugin is not installed (Debian package qt6-wayland)"

make_session_work "$strell" "$dist" key_panel.py mutter_keyboard.py wayland_session.sh
make_session_prefix "$prefix_tool" "$dist" "$work/prefix"
printf 'c:\\my documents\r\n' >"$drive_c/velmos/docs.vlm"
printf '3000\r\n' >"$drive_c/velmos/top.txt"
printf '4500\r\n' >"$drive_c/velmos/left.txt"
cat >"$work/scripts/sway.config" <<'CONFIG'
output HEADLESS-1 resolution 1280x800
# What a user of the launcher sets: a summon with a token moves the focus.
focus_on_window_activation focus
CONFIG

# The stand-in file manager: records what it opens and the tokens it was given; c:\velmos opens
# as a window of its own.
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" >> "$work/opened"
if [ "\$1" = "$drive_c/velmos" ]; then
  echo \$\$ > "$work/started.pid"
  echo "\${QT_WAYLAND_CLIENT_BUFFER_INTEGRATION-unset}" > "$work/started.env"
  exec python3 "$work/scripts/key_panel.py" --title started --record "$work/started.record" 2>/dev/null
fi
OPENER
# The command the other window starts: the summon, then at once the keys for the bar.
cat >"$work/bin/summon" <<SUMMON
#!/bin/bash
printf 'XDG_ACTIVATION_TOKEN=%s\nDESKTOP_STARTUP_ID=%s\n' "\${XDG_ACTIVATION_TOKEN-}" "\${DESKTOP_STARTUP_ID-}" > "$work/summon.tokens"
started=\$(date +%s%N)
status=0
velmo-strell --show 2> "$work/summon.err" || status=\$?
echo \$(( (\$(date +%s%N) - started) / 1000000 )) > "$work/summon.ms"
type-keys 'dir c:\\windows\\system' Return
echo \$status > "$work/summon.status"
SUMMON
chmod +x "$work/bin/xdg-open" "$work/bin/summon"

as_session_user "$work" HOME="$work/home" PATH="$work/bin:/usr/bin:/bin" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
  VELMO_PREFIX="$work/prefix" VELMO_WAIT_SECONDS="$wait_seconds" expected_default="$expected_default" \
  VELMO_SESSION_SURVEY="${VELMO_SESSION_SURVEY:-}" \
  timeout "$session_seconds" bash "$work/scripts/wayland_session.sh" --in-session "$work" "$compositor" || true
[ ! -f "$work/skipped" ] || { echo "skipped: $(cat "$work/skipped")"; exit 77; }
[ -f "$work/result" ] || fail "the session under $compositor did not pass"
echo "$compositor session passed"
