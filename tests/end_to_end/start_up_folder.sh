#!/usr/bin/env bash
# The start-up folder at log-in, outside the test platform: links made as the setup program
# makes them register the prefix's autostart entry; the session's own reader (gio) starts that
# entry, which starts a stand-in launcher and a batch file that removes a file, an empty folder
# and itself. Once the links are gone the entry starts nothing.
set -euo pipefail
dist=$1
prefix_tool=$2
link_tool=$3
command -v gio >/dev/null || { echo "skipped: gio is not installed"; exit 77; }

# Spaces and a dollar sign in every path: the entry's quoting must carry them.
work=$(mktemp -d "${TMPDIR:-/tmp}/velmo start \$HOME.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
export VELMO_PREFIX="$work/prefix"
unset QT_QPA_PLATFORM
drive_c=$("$prefix_tool" "$VELMO_PREFIX")
startup='c:\windows\start menu\programs\startup'
fail() { echo "FAILED: $*"; exit 1; }

# The distribution disk: the runner beside the program that makes the link.
mkdir -p "$work/disk" "$drive_c/velmos" "$drive_c/empty folder"
cp "$dist/velmorun.exe" "$link_tool" "$work/disk/"
maker="$work/disk/$(basename "$link_tool")"

cat > "$drive_c/velmos/velmos.exe" <<STANDIN
#!/bin/sh
log='$work/started'
{ pwd; printf '%s\n' "\$@"; } > "\$log.part"
mv "\$log.part" "\$log"
STANDIN
chmod +x "$drive_c/velmos/velmos.exe"
printf 'junk\r\n' > "$drive_c/junk.txt"
printf 'del c:\\junk.txt\r\nrmdir "c:\\empty folder"\r\n del c:\\cleanup.bat\r\nexit\r\n' > "$drive_c/cleanup.bat"

"$maker" "$startup" velmos.lnk 'c:\velmos\velmos.exe' '' || fail "velmos.lnk not made"
"$maker" "$startup\\" cleanup.lnk 'c:\cleanup.bat' '' || fail "cleanup.lnk not made"
rm -rf "$work/disk"  # the disk is taken out: the prefix keeps its own runner

entries=("$XDG_CONFIG_HOME"/autostart/*.desktop)
[ ${#entries[@]} -eq 1 ] || fail "autostart entries: ${entries[*]}"
entry=${entries[0]}
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "entry not valid: $(cat "$entry")"
fi
[ -x "$drive_c/windows/system/velmorun.exe" ] || fail "no runner in the prefix's system folder"

wait_for() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }

gio launch "$entry"
wait_for '[ -f "$work/started" ]' || fail "the launcher was not started"
[ "$(cat "$work/started")" = "$drive_c/velmos" ] || fail "started: $(cat "$work/started")"
wait_for '[ ! -e "$drive_c/cleanup.bat" ]' || fail "the batch file is still there"
[ ! -e "$drive_c/junk.txt" ] || fail "junk.txt is still there"
[ ! -e "$drive_c/empty folder" ] || fail "the empty folder is still there"

# Uninstalled: the links are gone, the entry starts nothing of ours.
rm "$drive_c/windows/start menu/programs/startup/velmos.lnk" "$drive_c/windows/start menu/programs/startup/cleanup.lnk"
rm "$work/started"
gio launch "$entry"
sleep 1
[ ! -e "$work/started" ] || fail "started after the uninstallation"
echo "start-up folder passed"
