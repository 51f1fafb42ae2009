#!/usr/bin/env bash
# Installs what building, running and testing Velmo Strell needs, from Debian's packages.
#   install-deps.sh          what building and running need
#   install-deps.sh --test   and what only the tests need: Wine, and the MinGW-w64 cross
#                            compiler for the small Windows program the Wine tests start;
#                            the screen reader Orca, speech-dispatcher and the accessibility
#                            bus, in a D-Bus session of the test's own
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
  dpkg-dev file lintian appstream
  openbox xdg-user-dirs
)
if [ "${1:-}" = --test ]; then
  packages+=(wine wine64 gcc-mingw-w64-x86-64)
  packages+=(orca speech-dispatcher speech-dispatcher-audio-plugins at-spi2-core dbus-daemon)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
