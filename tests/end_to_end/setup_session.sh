#!/usr/bin/env bash
# Runs the real setup.exe from a distribution disk in drive a: of a fresh prefix on a virtual
# display, clicking and answering its windows as a user does: installs into a new folder, over
# an earlier installation from another drive, into an existing folder and into a drive root,
# and removes it again; then checks what is left on disk, the start-up link, the autostart entry
# and the removal batch files as the platform's runner saw them.
#   setup_session.sh <dist folder> <prefix tool> <inspect tool>
set -euo pipefail
unset QT_QPA_PLATFORM  # the programs run on the virtual display
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_support.sh"
dist=$1
prefix_tool=$2
inspect_tool=$3
for tool in xvfb-run xdotool gio; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
export VELMO_PREFIX="$work/prefix"
drive_c=$("$prefix_tool" "$VELMO_PREFIX")
disk="$work/disk"
mkdir -p "$disk" "$work/runner" "$work/bin" "$work/batches"
cp "$dist"/* "$disk/"
ln -s "$disk" "$VELMO_PREFIX/dosdevices/a:"
# A second copy of the disk on d:, whose root holds no record.
mkdir -p "$work/drive_d/disk"
cp "$dist"/* "$work/drive_d/disk/"
ln -s "$work/drive_d" "$VELMO_PREFIX/dosdevices/d:"

# The disk's runner keeps a copy of each batch file it is given, then runs it as shipped.
mv "$disk/velmorun.exe" "$work/runner/velmorun.exe"
cat > "$disk/velmorun.exe" <<RUNNER
#!/bin/sh
if [ "\$1" = --batch ]; then cp "\$2" "$work/batches/\$(date +%s%N).bat"; fi
exec "$work/runner/velmorun.exe" "\$@"
RUNNER
chmod +x "$disk/velmorun.exe"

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
seen=""
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | sort || true; }
# Sets found to a visible window with the title that was not seen before (no subshell, so
# that the windows seen are kept).
new_window() {
  for id in $(visible "$1"); do
    case " $seen " in *" $id "*) ;; *) seen="$seen $id"; found=$id; return 0 ;; esac
  done
  return 1
}
await_window() { wait_until new_window "$1"; }
window_gone() { ! xdotool getwindowname "$1" >/dev/null 2>&1; }
gone() { wait_until window_gone "$1"; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
give_focus() { timeout "$wait_seconds" xdotool windowfocus --sync "$1"; }
# Answers the next message box with the title by a key: Return for OK and Yes, Escape for
# Cancel and No.
answer() {
  await_window "$1" || fail "no message box \"$1\" ($3)"
  give_focus "$found" || fail "message box \"$1\" ($3) takes no focus"
  xdotool key "$2"
  gone "$found" || fail "message box \"$1\" ($3) stays"
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# The setup window, its main button (Install or Uninstall) and Exit; the Installation
# window's path box, Install and Cancel: centres in pixels.
# A new program may get the window ids of one that has ended.
start_setup() {
  seen=""
  "$1" & setup_pid=$!
  await_window 'Velmo Strell Setup' || fail "no setup window from $1"
  form1=$found
}
main_button() { click "$form1" 250 262; }
exit_button() { click "$form1" 72 262; }
open_installation() {
  main_button
  await_window Installation || fail "no Installation window"
  form2=$found
}
# Typed keys go where the keyboard focus is: the modal window takes it when it opens.
type_path() {
  wait_until focused "$form2" || fail "the Installation window takes no focus"
  click "$form2" 152 46
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
}
install_button() { click "$form2" 56 164; }
cancel_button() { click "$form2" 144 164; }
expect_end() { wait_until ended "$setup_pid" || fail "setup did not end ($1)"; }
# The batch file of a removal runs on after the setup program and deletes itself last.
batch_done() { [ ! -e "$DRIVE_C/velmo.bat" ]; }

crlf() { printf '%s\r\n' "$@"; }
hidden() { [ "$("$INSPECT" attributes "$1")" = 0x2 ] || fail "$1 is not hidden"; }
# The installation in a folder (host path, DOS path): every shipped file copied, both
# records hidden and holding the path, the probe folder made and the link to the launcher.
expect_installed() {
  local host=$1 dos=$2 prefix
  prefix=$dos; case $dos in *\\) ;; *) prefix="$dos\\" ;; esac
  for f in velmos.exe help.txt top.txt left.txt vname.vlm dirname.vlm webname.vlm; do
    cmp -s "$DIST/$f" "$host/$f" || fail "$dos: $f not copied"
  done
  cmp -s "$DIST/logo.ico" "$DRIVE_C/logo.ico" || fail "c:\\logo.ico not copied"
  [ -x "$DRIVE_C/windows/system/velmorun.exe" ] || fail "no runner in the system folder"
  [ -d "$host/vmx" ] || fail "$dos: no probe folder"
  [ "$(cat "$DISK/path.vlm")" = "$(crlf "$dos")" ] || fail "a:\\path.vlm: $(cat -A "$DISK/path.vlm")"
  [ "$(cat "$DRIVE_C/path.vlm")" = "$(crlf "$dos")" ] || fail "c:\\path.vlm: $(cat -A "$DRIVE_C/path.vlm")"
  hidden 'a:\path.vlm'
  hidden 'c:\path.vlm'
  local target
  target=$("$INSPECT" link 'c:\windows\start menu\programs\startup\velmos.lnk' | head -1)
  [ "$target" = "${prefix}velmos.exe" ] || fail "the start-up link leads to '$target'"
}

# 1. A new c:\velmos from a:, with the question, and No to starting the launcher.
start_setup "$DISK/setup.exe"
open_installation
install_button
answer 'Velmo Strell Setup' Return "are you sure"
answer Installation Return "create the folder"
answer 'Velmo Strell Setup' Return "installation complete"
answer 'Velmo Strell Setup' Escape "start now"
expect_end "new folder"
expect_installed "$DRIVE_C/velmos" 'c:\velmos'
[ "$(cat "$DISK/check.vlm")" = "$(crlf 1)" ] || fail "check.vlm: $(cat -A "$DISK/check.vlm")"

# The autostart entry, as the session starts it at log-in, starts the installed launcher.
printf 'Not first time\r\n' > "$DRIVE_C/velmos/first.vlm"
printf 'c:\\my documents\r\n' > "$DRIVE_C/velmos/docs.vlm"
seen=""
gio launch "$XDG_CONFIG_HOME"/autostart/*.desktop
await_window 'Velmo Strell' || fail "the autostart entry started no launcher"
launcher=$found
launcher_pid=$(xdotool getwindowpid "$launcher") || fail "the launcher's window names no process"
give_focus "$launcher" || fail "the launcher takes no focus"
xdotool type --delay 30 'exit'
xdotool key Return
gone "$launcher" || fail "the launcher did not end"
wait_until ended "$launcher_pid" || fail "the launcher's process did not end"

# 2. Over the earlier installation, from d:, which opens in install mode.
printf '"mine c:\\mine"\r\n' > "$DRIVE_C/velmos/dirname.vlm"
start_setup "$WORK/drive_d/disk/setup.exe"
open_installation
install_button
answer 'Velmo Strell Setup' Return "are you sure, over the installation"
answer 'Velmo Strell Setup' Return "installation complete, over the installation"
answer 'Velmo Strell Setup' Escape "start now, over the installation"
expect_end "over the installation"
cmp -s "$DIST/dirname.vlm" "$DRIVE_C/velmos/dirname.vlm" || fail "dirname.vlm not replaced"
[ "$(cat "$WORK/drive_d/path.vlm")" = "$(crlf 'c:\velmos')" ] || fail "d:\\path.vlm: $(cat -A "$WORK/drive_d/path.vlm")"

# 3. From a: again: uninstall mode; Cancel keeps everything, then Exit.
find "$DRIVE_C/velmos" | sort > "$WORK/before-cancel"
start_setup "$DISK/setup.exe"
main_button
answer 'Velmo Strell Setup' Escape "uninstall question, cancelled"
[ -z "$(visible Installation)" ] || fail "uninstall mode opened the Installation window"
exit_button
answer 'Velmo Strell Setup' Return "exit"
expect_end "exit"
find "$DRIVE_C/velmos" | sort > "$WORK/after-cancel"

# 4. Uninstall from the created folder, with protected file shortcuts and the setup
# program's copy in it.
for f in paint paint.ex paint.pas notes notes.ex; do printf 'x\r\n' > "$DRIVE_C/velmos/$f"; done
cp "$DISK/setup.exe" "$DRIVE_C/velmos/setup.exe"
start_setup "$DISK/setup.exe"
main_button
answer 'Velmo Strell Setup' Return "uninstall question"
expect_end "uninstall, created folder"
wait_until batch_done || fail "velmo.bat of the created folder did not finish"
cp "$DISK/check.vlm" "$WORK/check.after-uninstall" 2>/dev/null || true

# 5. An existing folder with the user's files: no question; then removed again.
mkdir -p "$DRIVE_C/work"
for f in readme prog.pas setup.exe report.txt; do printf 'mine\r\n' > "$DRIVE_C/work/$f"; done
start_setup "$DISK/setup.exe"
open_installation
type_path 'c:\work'
install_button
answer 'Velmo Strell Setup' Return "are you sure, existing folder"
answer 'Velmo Strell Setup' Return "installation complete, existing folder"
answer 'Velmo Strell Setup' Escape "start now, existing folder"
expect_end "existing folder"
expect_installed "$DRIVE_C/work" 'c:\work'
[ ! -e "$DISK/check.vlm" ] || [ "$(cat "$DISK/check.vlm")" = "$(crlf 0)" ] || fail "check.vlm rewritten"
start_setup "$DISK/setup.exe"
main_button
answer 'Velmo Strell Setup' Return "uninstall question, existing folder"
expect_end "uninstall, existing folder"
wait_until batch_done || fail "velmo.bat of the existing folder did not finish"

# 6. The root of c:.
start_setup "$DISK/setup.exe"
open_installation
type_path 'c:\'
install_button
answer 'Velmo Strell Setup' Return "are you sure, root"
answer 'Velmo Strell Setup' Return "installation complete, root"
answer 'Velmo Strell Setup' Escape "start now, root"
expect_end "root"
expect_installed "$DRIVE_C" 'c:\'
echo "session done"
SESSION

export HERE DISK="$disk" DRIVE_C="$drive_c" WORK="$work" DIST="$dist" INSPECT="$inspect_tool"
log="$work/session.log"
if ! on_display 840 bash "$work/session.sh" >"$log" 2>&1; then
  grep -v -e XDG_RUNTIME_DIR -e '^$' "$log" || true
  echo "FAILED: the session did not finish"
  exit 1
fi
grep -q "session done" "$log" || { cat "$log"; exit 1; }

fail() { echo "FAILED: $*"; exit 1; }
crlf() { printf '%s\r\n' "$@"; }

# 3: Cancel kept everything.
cmp -s "$work/before-cancel" "$work/after-cancel" || fail "uninstall Cancel changed c:\\velmos"

# 4: nothing left of the created folder; the marker holds "0".
[ ! -e "$drive_c/velmos" ] || fail "c:\\velmos is still there: $(ls -A "$drive_c/velmos")"
[ "$(cat "$work/check.after-uninstall" 2>/dev/null)" = "$(crlf 0)" ] || fail "check.vlm after the removal: $(cat -A "$work/check.after-uninstall")"
batches=("$work"/batches/*.bat)
[ ${#batches[@]} -eq 2 ] || fail "batch files run: ${#batches[@]}"
[ "$(cat "${batches[0]}")" = "$(crlf 'del c:\velmos\setup.exe' 'rmdir c:\velmos' ' del c:\velmo.bat' exit)" ] ||
  fail "velmo.bat of the created folder: $(cat -A "${batches[0]}")"

# 5: the existing folder keeps the user's files and its batch file removes no folder.
[ "$(ls "$drive_c/work" | tr '\n' ' ')" = "prog.pas readme report.txt setup.exe " ] ||
  fail "c:\\work holds: $(ls -A "$drive_c/work")"
grep -q rmdir "${batches[1]}" && fail "velmo.bat of the existing folder: $(cat -A "${batches[1]}")"
[ ! -e "$drive_c/velmo.bat" ] || fail "velmo.bat is still there"

echo "setup session passed"
