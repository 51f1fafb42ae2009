#!/usr/bin/env bash
# Installs what building, running and testing Velmo Strell needs, from Debian's packages.
#   install-deps.sh          what building and running need
#   install-deps.sh --test   and what only the tests need: Wine, and the MinGW-w64 cross
#                            compiler for the small Windows program the Wine tests start,
#                            the Wayland compositors the summon sessions run under, KDE's
#                            portal for global shortcuts, and the
#                            screen reader Orca, speech-dispatcher and the accessibility bus,
#                            GNOME Shell, its settings daemon and dconf
#   install-deps.sh --package  only what making the Debian package needs (tools/package.sh):
#                            dpkg's tools, git, and the Build-Depends of debian/control
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcrypt-dev libfontconfig-dev libxcb1-dev attr xdg-utils xvfb xauth xdotool fonts-dejavu-core fonts-liberation
  clang libclang-rt-14-dev
  libglib2.0-bin desktop-file-utils
  fonts-lato
  libxcb1-dev libxcb-keysyms1-dev libxkbcommon-dev x11-utils
  dpkg-dev debhelper file lintian appstream
  openbox xdg-user-dirs
  libwayland-dev libwayland-bin wayland-protocols qt6-wayland
  libglib2.0-dev
)
if [ "${1:-}" = --test ]; then
  packages+=(wine wine64 gcc-mingw-w64-x86-64)
  packages+=(sway wtype mutter xwayland kwin-wayland dbus-daemon python3-gi gir1.2-gtk-4.0 grim
             util-linux passwd)
  # KDE's global shortcuts for programs: the portal, KDE's backend of it (kglobalaccel runs
  # inside kwin_wayland).
  packages+=(xdg-desktop-portal xdg-desktop-portal-kde)
  packages+=(orca speech-dispatcher speech-dispatcher-audio-plugins at-spi2-core python3-pyatspi)
  # GNOME: its keybinding schemas, dconf's service for a session's own settings, gsettings,
  # and the shell and settings daemon that fire the launcher's custom shortcut.
  packages+=(dconf-service dconf-gsettings-backend libglib2.0-bin gsettings-desktop-schemas gnome-settings-daemon-common
             mutter-common gnome-shell-common gnome-shell gnome-settings-daemon)
  # The channel siege's hostile clients and its limit on a running launcher's descriptors.
  packages+=(python3 util-linux)
  # hardening-check, for the package's programs.
  packages+=(devscripts)
fi
# A library the shipped programs build with belongs in debian/control's Build-Depends, which
# --package installs, and in the first list.
if [ "${1:-}" = --package ]; then
  packages=(build-essential dpkg-dev git)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
top=$(cd "$(dirname "$0")/.." && pwd)
build_deps_met() { [ "${1:-}" != --package ] || (cd "$top" && dpkg-checkbuilddeps 2>/dev/null); }
[ ${#missing[@]} -eq 0 ] && build_deps_met "${1:-}" && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another package manager (an upgrade in the background, another terminal) may hold apt's
# locks for a while: wait for them, up to five minutes, rather than fail.
lock_wait=300
apt_get() {
  local until=$((SECONDS + lock_wait)) said=0 errors status
  errors=$(mktemp)
  while :; do
    status=0
    # Its errors are shown as they come, and kept to tell a lock from another failure.
    { "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>&1 1>&3 3>&- |
        tee "$errors" >&2; } 3>&1 || status=$?
    if [ "$status" -ne 0 ] && grep -q 'Could not get lock' "$errors" && [ "$SECONDS" -lt "$until" ]; then
      [ "$said" -eq 1 ] ||
        echo "Another package manager holds apt's lock; waiting for it (up to $((lock_wait / 60)) minutes)..." >&2
      said=1
      sleep 5
      continue
    fi
    rm -f "$errors"
    return "$status"
  done
}
apt_get update -q
[ ${#missing[@]} -eq 0 ] || apt_get install -y -q --no-install-recommends "${missing[@]}"
# The package's build dependencies, as debian/control names them.
build_deps_met "${1:-}" || apt_get build-dep -y -q --no-install-recommends "$top"
