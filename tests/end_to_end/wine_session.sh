#!/usr/bin/env bash
# Windows programs through the real Wine. On a prefix that wineboot made, the real launcher
# starts a small Windows program (it writes its command line and current folder beside
# itself): as a file shortcut typed into the command box, by the Options window's Execute, and
# through a shell link with arguments, typed or in the start-up folder. On a prefix that is
# not Wine's, the same shortcut starts nothing and leaves the prefix as it was.
#   wine_session.sh <dist> <velmo-prefix> <make_shell_link> <show_command_line.exe>
# Wine or the program missing skips the test, unless VELMO_REQUIRE_WINE is set (the test
# command installs both).
set -euo pipefail
unset QT_QPA_PLATFORM  # the launcher runs on the virtual display
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_support.sh"
dist=$1
prefix_tool=$2
link_tool=$3
program=$4

unavailable() { missing_component VELMO_REQUIRE_WINE "$1"; }
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || unavailable "$tool is not installed"
done
command -v wine >/dev/null && command -v wineboot >/dev/null && command -v wineserver >/dev/null ||
  unavailable "Wine is not installed (Debian packages wine and wine64)"
[ -f "$program" ] || unavailable "the Windows test program was not built (Debian package gcc-mingw-w64-x86-64)"

work=$(mktemp -d)
wine_prefix="$work/wine prefix"
# Quiet Wine, no Mono or Gecko installer prompts; the launcher must set WINEPREFIX itself, so
# the one it inherits names a folder that must never come into being.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$work/wrong prefix"
end_wine() {
  local prefix
  for prefix in "$wine_prefix" "$WINEPREFIX"; do
    [ ! -d "$prefix" ] || WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  done
}
trap 'end_wine; rm -rf "$work"' EXIT

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
. "$HERE/session_support.sh"
fail() {
  echo "FAILED: $*"
  for log in "$WORK"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log"):"; cat "$log"; }
  done
  exit 1
}
WINE_C="$WINE_PREFIX/drive_c"
started="$WINE_C/tools/started.txt"
ran() { [ -f "$started" ]; }
# What the program wrote: its command line, then its current folder.
expect_run() {
  wait_until ran || fail "$1: the program did not run"
  local expected
  expected=$(printf '%s\n%s' "$2" "$3")
  [ "$(cat "$started")" = "$expected" ] || fail "$1: the program wrote: $(cat "$started")"
  rm "$started"
}
# Both prefixes hold the launcher, the program at a path with a space, and its shortcuts.
install_launcher() {
  local drive_c=$1
  mkdir -p "$drive_c/velmos" "$drive_c/tools" "$drive_c/my documents"
  cp "$DIST"/* "$drive_c/velmos/"
  printf 'Not first time\r\n' > "$drive_c/velmos/first.vlm"
  printf 'c:\\my documents\r\n' > "$drive_c/velmos/docs.vlm"
  cp "$PROGRAM" "$drive_c/tools/show args.exe"
  file_shortcut "$drive_c" show 'c:\tools' 'c:\tools\show args.exe'
}
file_shortcut() {
  printf '%s\r\n' "$3" > "$1/velmos/$2"
  printf '%s\r\n' "$4" > "$1/velmos/$2.ex"
}
launcher_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$bar" ]; }
start_launcher() {
  VELMO_PREFIX=$1 "$2/velmos/velmos.exe" 2> "$3" &
  launcher=$!
  bar=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Velmo Strell$' | head -1) ||
    fail "the launcher shows no bar"
  wait_until launcher_focused || fail "the bar has no focus"
}
# Types an entry into the command box, clicked first: what Wine started may have taken the
# focus, and after the Options window it is on the "Options" button.
enter() {
  xdotool mousemove --window "$bar" 60 20 click 1
  xdotool type --delay 30 "$1"
  xdotool key Return
}
end_launcher() {
  enter exit
  wait_until ended "$launcher" || fail "the launcher did not end on EXIT"
}

# wineboot's own server writes the registry (system.reg) when it ends; then one server stays
# for every program this test starts, and the caller ends it.
WINEPREFIX="$WINE_PREFIX" wineboot -i 2>/dev/null || fail "wineboot could not make the prefix"
WINEPREFIX="$WINE_PREFIX" wineserver -w
[ -f "$WINE_PREFIX/system.reg" ] || fail "wineboot made no system.reg"
WINEPREFIX="$WINE_PREFIX" wineserver -p
install_launcher "$WINE_C"
# A link with arguments that must reach the program as they are, never as a second command.
mkdir -p "$WINE_C/links"
VELMO_PREFIX="$WINE_PREFIX" "$LINK_TOOL" 'c:\links' 'show.lnk' 'c:\tools\show args.exe' \
  "-v & touch $WORK/injected" || fail "the link was not made"
file_shortcut "$WINE_C" tolink 'c:\links' 'c:\links\show.lnk'

start_launcher "$WINE_PREFIX" "$WINE_C" "$WORK/wine launcher.log"
enter show
expect_run "the file shortcut" '"C:\tools\show args.exe"' 'C:\'
enter tolink
expect_run "the shell link" "\"C:\\tools\\show args.exe\" \"-v & touch $WORK/injected\"" 'C:\tools'

# The Options window's Execute on the first file shortcut, "show": click it, then its pop-up.
xdotool mousemove --window "$bar" 180 20 click 1
options=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Options$' | head -1) ||
  fail "no Options window"
xdotool mousemove --window "$options" 150 65 click 1
xdotool mousemove --window "$options" 150 65 click 3
# The pop-up menu is a third window of the launcher's.
menu_shown() { [ "$(xdotool search --onlyvisible --classname '^velmos\.exe$' | wc -l)" -ge 3 ]; }
wait_until menu_shown || fail "no pop-up menu on the file shortcut"
xdotool key e
expect_run "Execute in the Options window" '"C:\tools\show args.exe"' 'C:\'
xdotool mousemove --window "$options" 164 292 click 1  # "Close"
options_closed() { ! xdotool search --onlyvisible --name '^Options$' >/dev/null; }
wait_until options_closed || fail "the Options window did not close"
end_launcher
# At log-in, velmorun.exe opens the start-up folder's links as the command box opens a link:
# the same link there starts the program through Wine, with its arguments.
startup_folder="$WINE_C/windows/start menu/programs/startup"
mkdir -p "$startup_folder"
cp "$WINE_C/links/show.lnk" "$startup_folder/"
"$DIST/velmorun.exe" --startup --prefix "$WINE_PREFIX" || fail "velmorun.exe --startup failed"
expect_run "the start-up link" "\"C:\\tools\\show args.exe\" \"-v & touch $WORK/injected\"" 'C:\tools'
rm "$startup_folder/show.lnk"
[ ! -e "$WORK/injected" ] || fail "an argument of the link ran as a command"

# The same shortcut on a prefix that is not Wine's, with Wine installed: nothing starts.
PLAIN_C=$("$PREFIX_TOOL" "$PLAIN_PREFIX")
install_launcher "$PLAIN_C"
start_launcher "$PLAIN_PREFIX" "$PLAIN_C" "$WORK/plain launcher.log"
snapshot() { find "$PLAIN_PREFIX" -printf '%P %y %s %T@\n' | sort; }
before=$(snapshot)
enter show
said() { grep -qF "c:\tools\show args.exe is a Windows program and this prefix is not Wine's" "$WORK/plain launcher.log"; }
wait_until said || fail "no line on standard error says why nothing started: $(cat "$WORK/plain launcher.log")"
! runs_in "$PLAIN_PREFIX/drive_c/tools" || fail "something runs the program on the prefix that is not Wine's"
[ "$(snapshot)" = "$before" ] || fail "the prefix that is not Wine's changed: $(diff <(echo "$before") <(snapshot))"
[ ! -e "$PLAIN_C/tools/started.txt" ] || fail "the program ran on the prefix that is not Wine's"
end_launcher
SESSION
export HERE WORK="$work" WINE_PREFIX="$wine_prefix" PLAIN_PREFIX="$work/plain prefix" \
  LINK_TOOL="$link_tool" PREFIX_TOOL="$prefix_tool" PROGRAM="$program" DIST="$dist"
on_display 400 bash "$work/session.sh"
end_wine

fail() { echo "FAILED: $*"; exit 1; }
[ ! -e "$WINEPREFIX" ] || fail "Wine made a prefix in the inherited WINEPREFIX: the launcher did not set its own"
[ ! -e "$work/plain prefix/system.reg" ] || fail "the prefix that is not Wine's became one"
echo "wine session passed"
