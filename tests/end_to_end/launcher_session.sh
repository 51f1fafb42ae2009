#!/usr/bin/env bash
# Runs the real launcher from the distribution folder on a virtual display, types into its
# command box and checks what reached the desktop (a stand-in xdg-open records its arguments)
# and what was left on disk.
set -euo pipefail
unset QT_QPA_PLATFORM  # the launcher runs on the virtual display
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_support.sh"
dist=$1
prefix_tool=$2
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VELMO_PREFIX="$work/prefix"
drive_c=$("$prefix_tool" "$VELMO_PREFIX")
mkdir -p "$drive_c/velmos" "$work/bin"
cp "$dist"/* "$drive_c/velmos/"
printf 'Not first time\r\n' > "$drive_c/velmos/first.vlm"
printf 'c:\\my documents\r\n' > "$drive_c/velmos/docs.vlm"
printf 'report\r\n' > "$drive_c/my documents/report.txt"

cat > "$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" >> "$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
. "$HERE/session_support.sh"
fail() { echo "FAILED: $*"; exit 1; }
opened_count() { [ "$(cat "$WORK/opened" 2>/dev/null | wc -l)" -ge "$1" ]; }
# Types an entry into the focused window and waits for the n-th thing opened, so that each
# entry is handled before the next is typed.
enter() {
  xdotool type --delay 30 "$1"
  xdotool key Return
  wait_until opened_count "$2" || fail "\"$1\" opened nothing"
}
launcher_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$bar" ]; }

"$DRIVE_C/velmos/velmos.exe" &
launcher=$!
bar=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Velmo Strell$' | head -1) ||
  fail "the launcher shows no bar"
wait_until launcher_focused || fail "the bar has no focus"
enter 'dir c:\windows' 1
enter 'web HTTP://Example.COM/x' 2
enter 'Report.TXT' 3
xdotool type --delay 30 'EXIT'
xdotool key Return
wait_until ended "$launcher" || fail "the launcher did not end on EXIT"
SESSION
export HERE WORK="$work" DRIVE_C="$drive_c"
on_display 300 bash "$work/session.sh"

fail() { echo "FAILED: $*"; exit 1; }
expected_opened="$drive_c/windows
http://example.com/x
$drive_c/my documents/report.txt"
[ "$(cat "$work/opened" 2>/dev/null)" = "$expected_opened" ] ||
  fail "opened: $(cat "$work/opened" 2>/dev/null || echo nothing)"
[ "$(cat "$drive_c/path.vlm")" = $'c:\\velmos\r' ] || fail "path.vlm: $(cat -A "$drive_c/path.vlm")"
grep -qE '^ [0-9]+ '$'\r''$' "$drive_c/velmos/top.txt" || fail "top.txt: $(cat -A "$drive_c/velmos/top.txt")"
grep -qE '^ [0-9]+ '$'\r''$' "$drive_c/velmos/left.txt" || fail "left.txt: $(cat -A "$drive_c/velmos/left.txt")"
echo "launcher session passed"
