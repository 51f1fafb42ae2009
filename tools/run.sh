#!/usr/bin/env bash
# Installs what is needed, builds, and starts the launcher from c:\velmos of the DOS prefix
# (the distribution folder copied there), so that it never writes into the host's root.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
"$top/tools/build.sh" "$top/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Velmo Strell is a desktop program and needs a graphical display." >&2
  echo "Run this from a desktop session, or under a virtual display: xvfb-run -a bash $0" >&2
  exit 2
fi
prefix=${VELMO_PREFIX:-${XDG_DATA_HOME:-$HOME/.local/share}/velmo-strell}
"$top/build/velmo-prefix" "$prefix" >/dev/null
install_dir="$prefix/drive_c/velmos"
mkdir -p "$install_dir"
# Copy the program and any shipped file the user does not have yet; never overwrite data.
cp -f "$top/build/dist/velmos.exe" "$install_dir/"
for f in "$top"/build/dist/*; do
  name=$(basename "$f")
  [ -e "$install_dir/$name" ] || cp "$f" "$install_dir/"
done
mkdir -p "$install_dir/vmx"
export VELMO_PREFIX="$prefix"
exec "$install_dir/velmos.exe"
