#!/usr/bin/env bash
# Runs the real launcher from the distribution folder on a virtual display, types into its
# command box and checks what reached the desktop (a stand-in xdg-open records its arguments)
# and what was left on disk.
set -euo pipefail
unset QT_QPA_PLATFORM  # the launcher runs on the virtual display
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

cat > "$work/session.sh" <<SESSION
"$drive_c/velmos/velmos.exe" &
launcher=\$!
for i in \$(seq 50); do xdotool search --name '^Velmo Strell\$' >/dev/null 2>&1 && break; sleep 0.2; done
sleep 1
xdotool type --delay 30 'dir c:\windows'; xdotool key Return; sleep 0.5
xdotool type --delay 30 'web HTTP://Example.COM/x'; xdotool key Return; sleep 0.5
xdotool type --delay 30 'Report.TXT'; xdotool key Return; sleep 0.5
xdotool type --delay 30 'EXIT'; xdotool key Return
wait \$launcher
SESSION
timeout 60 xvfb-run -a bash "$work/session.sh"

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
