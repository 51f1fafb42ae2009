#!/usr/bin/env bash
# Makes the README's picture of the command bar from the real launcher: built as the run
# command builds it, started in a prefix of its own on a virtual display under a window
# manager, with a folder shortcut being completed as it is typed:
#   tools/screenshot.sh [picture]   (default assets/screenshots/bar.png)
# Needs the Debian packages imagemagick and openbox besides what tools/install-deps.sh installs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
picture=$(realpath -m "${1:-$top/assets/screenshots/bar.png}")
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
mkdir -p "$drive_c/velmos" "$drive_c/work" "$(dirname "$picture")"
cp "$top"/build/dist/* "$drive_c/velmos/"
printf 'Not first time\r\n' > "$drive_c/velmos/first.vlm"
printf 'c:\\my documents\r\n' > "$drive_c/velmos/docs.vlm"
printf '"docs c:\\my documents\r\nwork c:\\work"\r\n' > "$drive_c/velmos/dirname.vlm"

cat > "$work/shot.sh" <<'SHOT'
set -euo pipefail
. "$TOP/tests/end_to_end/session_support.sh"
openbox >/dev/null 2>&1 &
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until managed || { echo "openbox did not start" >&2; exit 1; }
"$DRIVE_C/velmos/velmos.exe" &
launcher=$!
bar=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Velmo Strell$' | head -1)
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$bar" ]; }
wait_until focused || { echo "the bar has no focus" >&2; exit 1; }
xdotool type --delay 60 'dir w'  # Fast Strell completes the folder shortcut's name
sleep 0.5
import -frame -window "$bar" "$PICTURE"
xdotool key ctrl+a BackSpace
xdotool type exit
xdotool key Return
wait "$launcher"
SHOT
unset QT_QPA_PLATFORM
TOP=$top DRIVE_C=$drive_c PICTURE=$picture \
  timeout 120 xvfb-run -a -s "-screen 0 800x600x24" bash "$work/shot.sh"
echo "$picture"
