# For the sessions under real Wayland compositors (sourced, after session_support.sh).
# Compositors refuse to run as root, so a session started as root runs under a throw-away
# user of its own; each compositor runs headless, in a runtime folder of the session alone.

# as_session_user work command...: runs the command as the session's user, with nothing of
# this environment but what the command line gives. As root that is a new user, removed again
# by end_session_user; otherwise the user running the test. The mark of a guarded test
# (session_support.sh) comes along, so that the test's watcher finds the session's processes.
session_user=
as_session_user() {
  local work=$1 mark=()
  shift
  [ -z "${VELMO_TEST_RUN:-}" ] || mark=("VELMO_TEST_RUN=$VELMO_TEST_RUN")
  if [ "$(id -u)" != 0 ]; then
    env -i "${mark[@]}" "$@"
    return
  fi
  if [ -z "$session_user" ]; then
    session_user="velmo-e2e-$$"
    # Two sessions side by side may find the user database locked for a moment (longer on a
    # loaded machine).
    adds_user() { useradd --no-create-home --home-dir "$work/home" --shell /bin/sh --user-group "$session_user" 2>/dev/null; }
    wait_until adds_user || { echo "cannot add the session's user $session_user" >&2; return 1; }
    chown -R "$session_user:" "$work"
    # Xwayland makes its socket folder when it is missing; it is everybody's, as at boot.
    mkdir -p /tmp/.X11-unix
    chown root:root /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
  fi
  setpriv --reuid="$session_user" --regid="$session_user" --clear-groups env -i "${mark[@]}" "$@"
}

# end_session_user: ends what the session's user runs, removes what it left in the shared
# temporary folders (an Xwayland killed outright leaves its socket and lock file) and the user.
# Also from the watcher of a test that was killed (session_support.sh), which knows the user
# by its name alone: the test's process number.
end_session_user() {
  local user=${session_user:-velmo-e2e-$$} uid
  uid=$(id -u "$user" 2>/dev/null) || return 0
  # What the session left running ends as asked first, so that an Xwayland takes its socket
  # and lock file with it.
  local pids tries=0
  pids=$(pgrep -u "$uid" || true)
  # shellcheck disable=SC2086
  [ -z "$pids" ] || kill $pids 2>/dev/null || true
  while pgrep -u "$uid" >/dev/null && [ "$tries" -lt 30 ]; do tries=$((tries + 1)); sleep 0.1; done
  pids=$(pgrep -u "$uid" || true)
  # shellcheck disable=SC2086
  [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
  tries=0
  while pgrep -u "$uid" >/dev/null && [ "$tries" -lt 50 ]; do tries=$((tries + 1)); sleep 0.1; done
  # The work folder is the user's too; it goes (or is kept) with the test.
  find /tmp /var/tmp /dev/shm -mindepth 1 -maxdepth 2 -path "${test_run_work:-/nonexistent}" -prune -o \
    -uid "$uid" -exec rm -rf {} + 2>/dev/null || true
  removes_user() { userdel "$user" 2>/dev/null; }
  wait_until removes_user || echo "cannot remove the session's user $user" >&2
}

# ---- in the session, as its user -------------------------------------------------------------

# start_sway work config: sway headless on its software renderer, with the config given; sets
# WAYLAND_DISPLAY, SWAYSOCK and the DISPLAY of its Xwayland, and the keyboard.
start_sway() {
  local work=$1 config=$2
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$config" >"$work/sway.log" 2>&1 &
  compositor_pid=$!
  sway_ready() { compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" >/dev/null && compgen -G "$XDG_RUNTIME_DIR/wayland-*.lock" >/dev/null; }
  wait_until sway_ready || { tail -20 "$work/sway.log"; return 1; }
  SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -1)
  WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-*.lock" | head -1)" .lock)
  export SWAYSOCK WAYLAND_DISPLAY
  # Xwayland's display is in the environment of what sway starts.
  swaymsg exec "echo \$DISPLAY > $work/sway.display" >/dev/null
  display_named() { [ -s "$work/sway.display" ]; }
  wait_until display_named || return 1
  export DISPLAY
  DISPLAY=$(cat "$work/sway.display")
  # A virtual keyboard that stays on the seat: without one, the first keys of each wtype are
  # lost now and then while the seat takes its key map.
  wtype -s 2000000000 &
  seat_keyboard=$!
  cat >"$work/bin/type-keys" <<'KEYS'
#!/bin/bash
# type-keys text [key...]: types the text, then presses each key named.
command=(wtype)
[ -z "$1" ] || command+=("$1")
shift
for key in "$@"; do command+=(-k "$key"); done
exec "${command[@]}"
KEYS
  chmod +x "$work/bin/type-keys"
}

# start_session_bus work: a D-Bus session bus of the compositor's own; sets bus_pid and
# DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
  local work=$1
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>/dev/null &
  bus_pid=$!
  bus_ready() { [ -s "$work/bus" ]; }
  wait_until bus_ready || return 1
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
}

# start_mutter work: mutter headless with one virtual monitor, on a session bus of its own;
# sets WAYLAND_DISPLAY, DISPLAY, XAUTHORITY and the keyboard (through mutter's remote desktop
# interface).
start_mutter() {
  local work=$1
  start_session_bus "$work" || return 1
  # No key repeats: under load a key's release can reach Xwayland or a client more than the
  # repeat delay after its press, and the repeat typed would be a key nobody pressed.
  mkdir -p "$HOME/.config/glib-2.0/settings"
  printf '[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n' >"$HOME/.config/glib-2.0/settings/keyfile"
  GSETTINGS_BACKEND=keyfile mutter --headless --wayland --virtual-monitor "${VELMO_MUTTER_MONITOR:-1280x800}" --wayland-display velmo-wayland >"$work/mutter.log" 2>&1 &
  compositor_pid=$!
  mutter_ready() { grep -q "Using public X11 display" "$work/mutter.log" && [ -S "$XDG_RUNTIME_DIR/velmo-wayland" ]; }
  wait_until mutter_ready || { tail -20 "$work/mutter.log"; return 1; }
  export WAYLAND_DISPLAY=velmo-wayland DISPLAY XAUTHORITY
  DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter.log" | head -1)
  XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -1)
  x_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until x_ready || return 1
  mkfifo "$work/keys.in" "$work/keys.out"
  python3 "$work/scripts/mutter_keyboard.py" "$work/keys.in" "$work/keys.out" 2>"$work/keyboard.log" &
  seat_keyboard=$!
  cat >"$work/bin/type-keys" <<KEYS
#!/bin/bash
# type-keys text [key...]: types the text, then presses each key named.
{
  [ -z "\$1" ] || printf 'type %s\n' "\$1"
  shift
  for key in "\$@"; do printf 'key %s\n' "\$key"; done
} > "$work/keys.in"
read -r answer < "$work/keys.out"
[ "\$answer" = ok ] || { echo "type-keys: \$answer" >&2; exit 1; }
KEYS
  chmod +x "$work/bin/type-keys"
  # The remote desktop session is started once the keyboard has pressed its first key.
  type-keys "" Shift_L || return 1
}

# start_kwin work: KDE's kwin on its virtual backend with its Xwayland, on a session bus of
# its own; sets WAYLAND_DISPLAY, DISPLAY and the keyboard. Its binary carries a file capability
# that a container may not grant, so that an unprivileged user cannot start it: a copy without
# it runs. kwin lets no client type natively, so keys go through XTest into Xwayland and reach
# X11 windows only. Gives 2 when kwin cannot run here.
start_kwin() {
  local work=$1
  cp "$(command -v kwin_wayland)" "$work/bin/kwin_wayland"
  start_session_bus "$work" || return 1
  "$work/bin/kwin_wayland" --virtual --xwayland --socket velmo-kwin --width 1280 --height 800 \
    --exit-with-session "sh -c 'echo \$DISPLAY > $work/kwin.display; exec sleep 100000'" >"$work/kwin.log" 2>&1 &
  compositor_pid=$!
  kwin_ready() { [ -s "$work/kwin.display" ] || ended "$compositor_pid"; }
  wait_until kwin_ready && [ -s "$work/kwin.display" ] || return 2
  export WAYLAND_DISPLAY=velmo-kwin DISPLAY
  DISPLAY=$(cat "$work/kwin.display")
  x_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until x_ready || return 1
  sleep 100000 &
  seat_keyboard=$!
  cat >"$work/bin/type-keys" <<'KEYS'
#!/bin/bash
# type-keys text [key...]: types the text, then presses each key named.
[ -z "$1" ] || xdotool type --delay 2 -- "$1"
shift
[ $# = 0 ] || xdotool key "$@"
KEYS
  chmod +x "$work/bin/type-keys"
}

# The window whose name is given, on the X display (Xwayland), if any.
x_window_named() { xdotool search --name "^$1\$" 2>/dev/null | head -1; }

# A session's failure: what went wrong, and the end of each of its logs.
fail() {
  echo "FAILED: $*"
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log") (end):"; tail -15 "$log"; }
  done
  exit 1
}

# The session's folder, $work. Nothing of it stays, also when a timeout kills the test;
# VELMO_KEEP_SESSION=1 keeps it (its logs) for a look after a failure. The session's user reads
# nothing outside it: the programs and the scripts named come along.
#   make_session_work <velmo-strell> <dist> <script>...
make_session_work() {
  local strell=$1 dist=$2 script
  shift 2
  work=$(mktemp -d)
  guard_test_run "$work"
  trap end_test_run EXIT
  hold_test_load
  chmod 755 "$work"
  mkdir -p "$work/home" "$work/bin" "$work/scripts" "$work/app" && mkdir -m 700 "$work/runtime"
  cp "$strell" "$work/app/velmo-strell"
  cp -r "$dist" "$work/app/dist"
  ln -s "$work/app/velmo-strell" "$work/bin/velmo-strell"
  for script in session_support.sh compositor_support.sh "$@"; do cp "$HERE/$script" "$work/scripts/"; done
}

# A prefix whose launcher is past its first start, its files in c:\velmos; sets drive_c.
#   make_session_prefix <velmo-prefix> <dist> <prefix folder>
make_session_prefix() {
  drive_c=$("$1" "$3")
  mkdir -p "$drive_c/velmos" "$drive_c/windows/system"
  cp "$2"/* "$drive_c/velmos/"
  printf 'Not first time\r\n' >"$drive_c/velmos/first.vlm"
}
