#!/usr/bin/env bash
# Installs what is needed, builds, lays the distribution folder out as the floppy drive a: of
# the DOS prefix and starts a:\setup.exe, which installs the launcher (or removes it, when it
# was installed from this disk before).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
"$top/tools/build.sh" "$top/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The setup program needs a graphical display." >&2
  echo "Run this from a desktop session, or under a virtual one: xvfb-run -a bash $0" >&2
  exit 2
fi
prefix=${VELMO_PREFIX:-${XDG_DATA_HOME:-$HOME/.local/share}/velmo-strell}
"$top/build/velmo-prefix" "$prefix" >/dev/null
disk="$prefix/drive_a"
drive="$prefix/dosdevices/a:"
if [ -e "$drive" ] && [ ! -L "$drive" ]; then
  echo "$drive is a folder of its own; not replacing it with the distribution disk." >&2
  exit 1
fi
mkdir -p "$disk"
# The disk's programs and data files are refreshed; the records setup keeps at its root stay.
cp -f "$top"/build/dist/* "$disk/"
ln -sfn ../drive_a "$drive"
export VELMO_PREFIX="$prefix"
exec "$disk/setup.exe"
