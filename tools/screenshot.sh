#!/usr/bin/env bash
# Makes the README's pictures from the real launcher, built as the run command builds it and
# started in a new prefix of its own on a virtual display under a window manager:
# first_start.png, the two windows of the first start side by side, and bar.png, the command
# bar completing a folder shortcut's name as it is typed.
#   tools/screenshot.sh [folder]   (default assets/screenshots)
# Needs the Debian packages imagemagick and openbox besides what tools/install-deps.sh installs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
pictures=$(realpath -m "${1:-$top/assets/screenshots}")
for tool in import openbox; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install imagemagick openbox" >&2; exit 2; }
done
"$top/tools/install-deps.sh"
"$top/tools/build.sh" "$top/build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VELMO_PREFIX="$work/prefix" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
drive_c=$("$top/build/velmo-prefix" "$VELMO_PREFIX")
mkdir -p "$drive_c/velmos" "$drive_c/work" "$pictures"
cp "$top"/build/dist/* "$drive_c/velmos/"
printf '"docs c:\\my documents\r\nwork c:\\work"\r\n' > "$drive_c/velmos/dirname.vlm"

cat > "$work/shot.sh" <<'SHOT'
set -euo pipefail
. "$TOP/tests/end_to_end/session_support.sh"
fail() { echo "$*" >&2; exit 1; }
openbox >/dev/null 2>&1 &
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until managed || fail "openbox did not start"
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
focused() { [ -n "$(window "$1")" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(window "$1")" ]; }
# shoot title file: waits for the window and takes its picture, frame and all.
shoot() {
  wait_until focused "$1" || fail "no window \"$1\" with the focus"
  found=$(window "$1")
  sleep 0.3  # the frame's own drawing
  import -frame -window "$found" "$2"
}
closed() { ! xdotool getwindowname "$found" >/dev/null 2>&1; }

"$DRIVE_C/velmos/velmos.exe" &
launcher=$!
shoot 'Welcome to Velmo Strell' "$WORK/welcome.png"
xdotool key Escape
wait_until closed || fail "the welcome window stays"
shoot 'Documents Folder' "$WORK/documents.png"
xdotool mousemove --window "$found" 68 84 click 1  # OK, at its centre in pixels
wait_until closed || fail "the Documents Folder window stays"
wait_until focused 'Velmo Strell' || fail "the bar has no focus"
xdotool type --delay 60 'dir w'  # Fast Strell completes the folder shortcut's name
shoot 'Velmo Strell' "$PICTURES/bar.png"
xdotool key ctrl+a BackSpace
xdotool type exit
xdotool key Return
wait "$launcher"
SHOT
unset QT_QPA_PLATFORM
TOP=$top DRIVE_C=$drive_c WORK=$work PICTURES=$pictures \
  timeout 120 xvfb-run -a -s "-screen 0 800x600x24" bash "$work/shot.sh"
convert "$work/welcome.png" "$work/documents.png" -background white -gravity north \
  -bordercolor white -border 8 +append +repage "$pictures/first_start.png"
ls "$pictures"/bar.png "$pictures"/first_start.png
