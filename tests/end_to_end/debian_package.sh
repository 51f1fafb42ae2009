#!/usr/bin/env bash
# The Debian package as a user gets it: made by tools/package.sh in a release build folder of
# its own, checked by lintian (no hardening tag either), hardening-check on every program it
# ships (each stripped), desktop-file-validate and appstreamcli, unpacked into a throw-away
# root (dpkg -x), and its
# velmo-strell started on a virtual display with an empty home: the first start makes the
# prefix and shows the welcome and Documents Folder windows, then the bar. Then a newer
# package's velmo-strell starts on the same home: it replaces the launcher in the prefix and
# leaves the user's records as they were.
#   debian_package.sh <release build folder> <cpack> <tools/package.sh> [cmake options...]
set -euo pipefail
unset QT_QPA_PLATFORM  # the launcher runs on the virtual display
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_support.sh"
build=$1
cpack=$2
package_tool=$3
cmake_options=("${@:4}")
for tool in lintian hardening-check desktop-file-validate appstreamcli dpkg-deb file xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
fail() { echo "FAILED: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The release build: only what ships, optimised and hardened, as users make the package.
bash "$package_tool" "$build" "${cmake_options[@]}" >"$work/made" 2>"$work/package.log" ||
  { tail -n 40 "$work/package.log"; fail "tools/package.sh failed"; }
old_package=$(cat "$work/made")
[ "$old_package" = "$(ls "$build"/velmo-strell_*.deb)" ] ||
  fail "tools/package.sh printed $old_package, not the package it made"

# make_package folder [cpack options]: the package of the build folder, in package.
make_package() {
  "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$1" "${@:2}" >"$1.log" 2>&1 ||
    { cat "$1.log"; fail "cpack could not make a package in $1"; }
  package=$(ls "$1"/velmo-strell_*.deb) || fail "no package in $1"
}

# The checkers: lintian fails on an error and shows what else it has to say, which may not be
# a hardening tag, nor may the package silence one.
lintian --display-info --fail-on error "$old_package" | tee "$work/lintian.txt" || fail "lintian found errors"
! grep -q 'hardening-' "$work/lintian.txt" || fail "lintian names a hardening tag"
root=$work/root
dpkg-deb -x "$old_package" "$root"
! grep -rqs 'hardening-' "$root/usr/share/lintian/overrides" || fail "the package overrides a hardening tag"
# Every program is stripped and hardened: PIE, stack protector, fortified functions, full RELRO.
programs=0
while IFS= read -r -d '' program; do
  description=$(file -b "$program")
  case $description in *ELF*) ;; *) continue ;; esac
  programs=$((programs + 1))
  case $description in *", stripped"*) ;; *) fail "${program#"$root"} is not stripped: $description" ;; esac
  hardening-check --nocfprotection "$program" || fail "${program#"$root"} is not hardened"
done < <(find "$root" -type f -print0)
[ "$programs" -gt 0 ] || fail "the package ships no program"
entry=$root/usr/share/applications/velmo-strell.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "the metainfo is not valid"

# What the entry names is installed: the command, and the icon in every size of the theme.
grep -qx 'Exec=velmo-strell' "$entry" || fail "the entry runs: $(grep '^Exec=' "$entry")"
grep -qx 'Exec=velmo-strell --show' "$entry" || fail "the entry has no action velmo-strell --show"
[ -x "$root/usr/bin/velmo-strell" ] || fail "the package has no usr/bin/velmo-strell"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon_name.png
  [ "$(file -b "$icon" | grep -o "$size x $size")" = "$size x $size" ] || fail "icon $size: $(file -b "$icon")"
done
# The distribution folder ships whole, and only it.
shipped=$(ls "$root/usr/lib/velmo-strell")
[ "$(ls "$build/dist")" = "$shipped" ] ||
  fail "usr/lib/velmo-strell holds $(echo $shipped), dist $(echo "$(ls "$build/dist")")"

# A newer build of the same package: a version up, and a launcher of other bytes.
version=$(dpkg-deb -f "$old_package" Version)
make_package "$work/new" -R "${version%-*}.1"
[ "$(dpkg-deb -f "$package" Version)" != "$version" ] || fail "the newer package has the same version"
new_root=$work/new-root
dpkg-deb -x "$package" "$new_root"
printf 'newer build' >> "$new_root/usr/lib/velmo-strell/velmos.exe"

# The user's home: empty but for the documents folder its desktop names.
export HOME=$work/home
mkdir -p "$HOME/.config" "$HOME/Documents"
printf 'XDG_DOCUMENTS_DIR="$HOME/Documents"\n' > "$HOME/.config/user-dirs.dirs"
unset VELMO_PREFIX XDG_DATA_HOME XDG_CONFIG_HOME
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
prefix=$HOME/.local/share/velmo-strell
install_dir=$prefix/drive_c/velmos

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
. "$HERE/session_support.sh"
fail() { echo "FAILED: $*"; exit 1; }
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
shown() { [ -n "$(visible "$1")" ]; }
focused_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(visible "$1")" ]; }
# await title: the window comes and takes the keyboard focus; its id is in found.
await() {
  wait_until shown "$1" || fail "no window \"$1\""
  wait_until focused_on "$1" || fail "the window \"$1\" has no focus"
  found=$(visible "$1")
}
closed() { ! xdotool getwindowname "$found" >/dev/null 2>&1; }
# start root first|later: starts that root's velmo-strell, closes the first start's windows,
# waits for its bar and ends it.
start() {
  "$1/usr/bin/velmo-strell" &
  local pid=$!
  if [ "$2" = first ]; then
    await 'Welcome to Velmo Strell'
    xdotool key Escape
    wait_until closed || fail "Escape did not close the welcome window"
    await 'Documents Folder'
    xdotool mousemove --window "$found" 68 84 click 1  # OK, at its centre in pixels
    wait_until closed || fail "OK did not close the Documents Folder window"
  fi
  wait_until shown 'Velmo Strell' || fail "no bar from $1"
  wait_until focused_on 'Velmo Strell' || fail "the bar from $1 has no focus"
  xdotool type --delay 30 'exit'
  xdotool key Return
  wait_until ended "$pid" || fail "velmo-strell of $1 did not end on exit"
}
start "$@"
SESSION
export HERE
on_display 300 bash "$work/session.sh" "$root" first || fail "the first start"

# The prefix of the first start: its drives, the launcher from the package, the user's
# documents, and what the two windows recorded.
[ "$(readlink "$prefix/dosdevices/c:")" = ../drive_c ] || fail "c: is $(readlink "$prefix/dosdevices/c:")"
[ "$(readlink "$prefix/dosdevices/z:")" = / ] || fail "z: is $(readlink "$prefix/dosdevices/z:")"
cmp -s "$root/usr/lib/velmo-strell/velmos.exe" "$install_dir/velmos.exe" || fail "velmos.exe not from the package"
cmp -s "$root/usr/lib/velmo-strell/dirname.vlm" "$install_dir/dirname.vlm" || fail "dirname.vlm not shipped"
[ "$(realpath "$prefix/drive_c/my documents")" = "$HOME/Documents" ] ||
  fail "c:\\my documents is $(realpath "$prefix/drive_c/my documents")"
[ "$(cat "$install_dir/first.vlm")" = $'Not first time\r' ] || fail "first.vlm: $(cat -A "$install_dir/first.vlm")"
[ "$(cat "$install_dir/docs.vlm")" = $'c:\\my documents\r' ] || fail "docs.vlm: $(cat -A "$install_dir/docs.vlm")"

# The user's records: a folder shortcut added to a shipped database, a file shortcut, its
# password and the documents folder. (The position is saved anew at every exit.)
printf 'work c:\\work\r\n' >> "$install_dir/dirname.vlm"
printf 'c:\\tools\\notes.exe\r\n' > "$install_dir/notes"
printf 'c:\\tools\r\n' > "$install_dir/notes.ex"
printf 'secret\r\n' > "$install_dir/notes.pas"
printf 'd:\\papers\r\n' > "$install_dir/docs.vlm"
mkdir "$work/records"
records=(dirname.vlm webname.vlm notes notes.ex notes.pas docs.vlm first.vlm)
for f in "${records[@]}"; do cp -p "$install_dir/$f" "$work/records/"; done

# The next start comes from the newer package: no first-start windows, the newer launcher.
on_display 300 bash "$work/session.sh" "$new_root" later || fail "the start after the upgrade"
cmp -s "$new_root/usr/lib/velmo-strell/velmos.exe" "$install_dir/velmos.exe" ||
  fail "the upgrade did not replace velmos.exe"
for f in "${records[@]}"; do
  cmp -s "$work/records/$f" "$install_dir/$f" || fail "the upgrade changed $f: $(cat -A "$install_dir/$f")"
done
echo "debian package passed"
