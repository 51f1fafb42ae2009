#!/usr/bin/env bash
# The start-up folder at log-in, outside the test platform. A link made as the setup program
# makes it registers the prefix's autostart entry, and the session's own reader (gio) starts
# that entry, which starts a stand-in launcher. Then, as an uninstallation does, a program
# starts a batch file that removes that very program, its folder, a file and itself; after
# that the entry starts nothing.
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
startup_host="$drive_c/windows/start menu/programs/startup"
fail() { echo "FAILED: $*"; exit 1; }
. "$(dirname "$0")/session_support.sh"
# What the entry or the starter started has ended: the runner and what it runs name the prefix.
settled() { wait_until quiet || fail "still running in the prefix after $1"; }
quiet() { ! runs_in "$VELMO_PREFIX"; }

# The distribution disk: the runner beside the program that makes the link.
mkdir -p "$work/disk" "$drive_c/velmos"
cp "$dist/velmorun.exe" "$link_tool" "$work/disk/"
maker="$work/disk/$(basename "$link_tool")"
cat > "$drive_c/velmos/velmos.exe" <<STANDIN
#!/bin/sh
log='$work/started'
{ pwd; printf '%s\n' "\$@"; } > "\$log.part"
mv "\$log.part" "\$log"
STANDIN
chmod +x "$drive_c/velmos/velmos.exe"

"$maker" "$startup" velmos.lnk 'c:\velmos\velmos.exe' '' || fail "velmos.lnk not made"
"$maker" "$startup\\" velmos.lnk 'c:\velmos\velmos.exe' '' || fail "velmos.lnk not made again"
rm -rf "$work/disk"  # the disk is taken out: the prefix keeps its own runner

entries=("$XDG_CONFIG_HOME"/autostart/*.desktop)
[ ${#entries[@]} -eq 1 ] || fail "autostart entries: ${entries[*]}"
entry=${entries[0]}
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "entry not valid: $(cat "$entry")"
fi
# Its icon is the one the package puts in the icon theme.
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$(dirname "$0")/../../assets/icons/hicolor/48x48/apps/$icon.png" ] ||
  fail "the entry's icon '$icon' is not the package's"
[ -x "$drive_c/windows/system/velmorun.exe" ] || fail "no runner in the prefix's system folder"

started() { [ -f "$work/started" ]; }
gio launch "$entry"
wait_until started || fail "the launcher was not started"
[ "$(cat "$work/started")" = "$drive_c/velmos" ] || fail "started: $(cat "$work/started")"
settled "the log-in"
rm "$work/started"

# The uninstallation: the launcher's link goes; a program of its own starts the removal batch
# file (through a link here) and ends; the batch file outlives it and removes it.
rm "$startup_host/velmos.lnk"
mkdir -p "$drive_c/my setup"
cp "$drive_c/windows/system/velmorun.exe" "$drive_c/my setup/setup.exe"
printf 'junk\r\n' > "$drive_c/junk.txt"
printf '%s\r\n' 'del "c:\my setup\setup.exe" c:\junk.txt' 'rmdir "c:\my setup"' \
  "del \"$startup\\cleanup.lnk\"" ' del c:\cleanup.bat' 'exit' > "$drive_c/cleanup.bat"
"$link_tool" "$startup" cleanup.lnk 'c:\cleanup.bat' '' || fail "cleanup.lnk not made"
"$drive_c/my setup/setup.exe" --startup --prefix "$VELMO_PREFIX" || fail "the starter failed"
batch_gone() { [ ! -e "$drive_c/cleanup.bat" ]; }
wait_until batch_gone || fail "the batch file is still there"
settled "the uninstallation"
[ ! -e "$drive_c/my setup" ] || fail "the starter or its folder is still there: $(ls -A "$drive_c/my setup")"
[ ! -e "$drive_c/junk.txt" ] || fail "junk.txt is still there"
[ -z "$(ls -A "$startup_host")" ] || fail "left in the start-up folder: $(ls -A "$startup_host")"
[ ! -e "$work/started" ] || fail "the launcher was started by the uninstallation"

gio launch "$entry"
settled "the log-in after the uninstallation"
[ ! -e "$work/started" ] || fail "started after the uninstallation"
echo "start-up folder passed"
