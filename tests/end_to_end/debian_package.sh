#!/usr/bin/env bash
# The Debian package as a user gets it: the source package, the package and its -dbgsym made by
# tools/package.sh from an exported tree, checked by lintian (no error, no warning, no hardening
# tag, no override without its reason), the build's compiler lines (Debian's hardening flags at
# fortify level 3, C and C++ alike), hardening-check on every program it ships (each stripped,
# its symbols in the -dbgsym), desktop-file-validate and appstreamcli, the version of every
# place that names it, and the Qt pin. Unpacked into a throw-away root (dpkg -x), its
# velmo-strell starts on a virtual display with an empty home: the first start makes the
# prefix and shows the welcome and Documents Folder windows, then the bar. Then a package of a
# newer version installs over it with dpkg (in a root and database of its own), and its
# velmo-strell starts on the same home: it replaces the launcher in the prefix and leaves the
# user's records as they were.
#   debian_package.sh <output folder> <tools/package.sh>
set -euo pipefail
unset QT_QPA_PLATFORM  # the launcher runs on the virtual display
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_support.sh"
out=$1
package_tool=$2
for tool in lintian hardening-check desktop-file-validate appstreamcli dpkg-deb dpkg-buildpackage dh file \
            readelf xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
fail() { echo "FAILED: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ---- what tools/package.sh makes ------------------------------------------------------------
bash "$package_tool" "$out" >"$work/made" 2>"$work/package.log" ||
  { tail -n 40 "$work/package.log"; fail "tools/package.sh failed"; }
version=$(dpkg-parsechangelog -l "$HERE/../../debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
old_package=$out/velmo-strell_${version}_$arch.deb
[ "$(cat "$work/made")" = "$old_package" ] ||
  fail "tools/package.sh printed $(cat "$work/made"), not $old_package"
dbgsym=$out/velmo-strell-dbgsym_${version}_$arch.deb
dsc=$out/velmo-strell_$version.dsc
for made in "$old_package" "$dbgsym" "$dsc" "$out/velmo-strell_$version.tar.xz"; do
  [ -f "$made" ] || fail "no $(basename "$made")"
done
[ "$(dpkg-deb -f "$old_package" Version)" = "$version" ] ||
  fail "the package's version is $(dpkg-deb -f "$old_package" Version), the changelog's $version"

# The source package holds the tree and no build folder, nor git's.
tar -tJf "$out/velmo-strell_$version.tar.xz" | cut -d/ -f2 | sort -u >"$work/source-top"
grep -qx debian "$work/source-top" || fail "the source package has no debian/"
! grep -E '^(build|obj-|\.git$)' "$work/source-top" ||
  fail "the source package holds the folders above"

# ---- lintian: source, package and -dbgsym ----------------------------------------------------
lintian --display-info --fail-on error,warning "$dsc" "$old_package" "$dbgsym" | tee "$work/lintian.txt" ||
  fail "lintian found errors or warnings"
! grep -q 'hardening-' "$work/lintian.txt" || fail "lintian names a hardening tag"
# reasoned_overrides file: every override has its reason in comment lines just above it (one
# reason may stand above a block of overrides), and none silences a hardening tag.
reasoned_overrides() {
  ! grep -q 'hardening-' "$1" || fail "$1 overrides a hardening tag"
  awk '/^#/ { reason = 1; next } /^[[:space:]]*$/ { reason = 0; next }
       !reason { print FILENAME ":" FNR ": an override without a reason: " $0; bad = 1 }
       END { exit bad }' "$1" || fail "an override has no reason"
}
root=$work/root
dpkg-deb -x "$old_package" "$root"
for overrides in "$HERE"/../../debian/source/lintian-overrides "$HERE"/../../debian/*lintian-overrides \
                 "$root"/usr/share/lintian/overrides/*; do
  [ ! -f "$overrides" ] || reasoned_overrides "$overrides"
done

# ---- the build's flags -------------------------------------------------------------------
# Every compiler line of the build (C and C++) has Debian's flags, fortify at level 3 only, and
# the compilers give no warning (a "redefined" fortify level would be one). CMake's own note
# that the project uses not all the variables debhelper hands every CMake build is none.
log=$out/build.log
# none what command...: the command prints nothing, else the first of what it prints is shown.
none() {
  "${@:2}" >"$work/found" || true
  [ ! -s "$work/found" ] || { head -n 3 "$work/found"; fail "$1 (above)"; }
}
grep -E ' -o [^ ]+\.o -c ' "$log" >"$work/compiles" || fail "no compiler line in the build's log"
grep -qE '^/usr/bin/cc .*\.c$' "$work/compiles" || fail "no C file compiled (the Wayland protocol's)"
for flag in -g -O2 -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=3; do
  none "compiled without $flag" grep -v -- " $flag " "$work/compiles"
done
none "compiled at another fortify level" grep -- '-D_FORTIFY_SOURCE=[^3]\|-U_FORTIFY_SOURCE' "$work/compiles"
none "the compilers warn" grep -n 'warning:\|redefined' "$log"

# ---- the programs: stripped, hardened, their symbols in the -dbgsym -------------------------
dbgsym_root=$work/dbgsym-root
dpkg-deb -x "$dbgsym" "$dbgsym_root"
programs=0
while IFS= read -r -d '' program; do
  description=$(file -b "$program")
  case $description in *ELF*) ;; *) continue ;; esac
  programs=$((programs + 1))
  case $description in *", stripped"*) ;; *) fail "${program#"$root"} is not stripped: $description" ;; esac
  hardening-check --nocfprotection "$program" || fail "${program#"$root"} is not hardened"
  id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
  [ -n "$id" ] || fail "${program#"$root"} has no build ID"
  [ -s "$dbgsym_root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ] ||
    fail "the -dbgsym has no symbols for ${program#"$root"} (build ID $id)"
done < <(find "$root" -type f -print0)
[ "$programs" -gt 0 ] || fail "the package ships no program"

# ---- the Qt pin: the Qt base ABI of the Qt built against, as libqt6core6 provides it ---------
qt_abi=$(dpkg-query -W -f='${Provides}' libqt6core6 | grep -o 'qt6-base-abi (= [^)]*)') ||
  fail "libqt6core6 provides no qt6-base-abi"
depends=$(dpkg-deb -f "$old_package" Depends | tr ',' '\n' | sed 's/^ *//')
grep -qxF "$qt_abi" <<<"$depends" ||
  fail "the package does not depend on $qt_abi: $(dpkg-deb -f "$old_package" Depends)"

# ---- the desktop's files ---------------------------------------------------------------------
entry=$root/usr/share/applications/velmo-strell.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" || fail "the metainfo is not valid"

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
dist=$(ls -d "$out/velmo-strell-$version"/obj-*/dist)
shipped=$(ls "$root/usr/lib/velmo-strell")
[ "$(ls "$dist")" = "$shipped" ] ||
  fail "usr/lib/velmo-strell holds $(echo $shipped), dist $(echo "$(ls "$dist")")"

# ---- one version everywhere: the changelog's --------------------------------------------------
for program in usr/bin/velmo-strell usr/lib/velmo-strell/velmos.exe; do
  [ "$("$root/$program" --version)" = "Velmo Strell $version" ] ||
    fail "$program --version: $("$root/$program" --version)"
done
top_release=$(grep -o '<release version="[^"]*"' "$metainfo" | sed -n 1p)
[ "$top_release" = "<release version=\"$version\"" ] || fail "the metainfo's newest release: $top_release"
man_title=$(zcat "$root/usr/share/man/man1/velmo-strell.1.gz" | sed -n 1p)
case $man_title in *"\"Velmo Strell $version\""*) ;; *) fail "the manual page's title: $man_title" ;; esac
changelog_top=$(zcat "$root/usr/share/doc/velmo-strell/changelog.gz" | sed -n 1p)
case $changelog_top in "velmo-strell ($version) "*) ;; *) fail "the shipped changelog begins: $changelog_top" ;; esac

# ---- an upgrade ------------------------------------------------------------------------------
# A version up from this one and from the 1.0-1 that users may have, as apt orders them.
new_version=$version.1
dpkg --compare-versions "$version" gt 1.0-1 || fail "$version does not upgrade 1.0-1"
dpkg --compare-versions "$new_version" gt "$version" || fail "$new_version does not upgrade $version"
# The newer package: this one's files with a launcher of other bytes, as a new changelog
# entry and tools/package.sh would make it.
tree=$work/new-tree
dpkg-deb -R "$old_package" "$tree"
sed -i "s/^Version: .*/Version: $new_version/" "$tree/DEBIAN/control"
printf 'newer build' >> "$tree/usr/lib/velmo-strell/velmos.exe"
(cd "$tree" && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
package=$work/velmo-strell_${new_version}_$arch.deb
dpkg-deb --root-owner-group -b "$tree" "$package" >/dev/null
# dpkg installs the old package, then the new one over it, in a root of its own.
installed=$work/installed
mkdir -p "$installed/var/lib/dpkg/updates" "$installed/var/lib/dpkg/info"
touch "$installed/var/lib/dpkg/status"
in_root() { dpkg --root="$installed" --force-depends "$@"; }
in_root -i "$old_package" >"$work/dpkg-old.log" 2>&1 || { cat "$work/dpkg-old.log"; fail "dpkg did not install $version"; }
in_root -i "$package" >"$work/dpkg-new.log" 2>&1 || { cat "$work/dpkg-new.log"; fail "dpkg did not install $new_version"; }
grep -qF "Unpacking velmo-strell ($new_version) over ($version)" "$work/dpkg-new.log" ||
  { cat "$work/dpkg-new.log"; fail "dpkg did not upgrade $version to $new_version"; }
installed_version=$(dpkg-query --admindir="$installed/var/lib/dpkg" -W -f='${Version}' velmo-strell)
[ "$installed_version" = "$new_version" ] || fail "the installed version is $installed_version, not $new_version"
new_root=$installed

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
