#!/usr/bin/env bash
# Installs what is needed, builds, and starts the launcher from c:\velmos of the DOS prefix
# through velmo-strell, which prepares the prefix as an installed package's command does, so
# that the launcher never writes into the host's root.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
"$top/tools/build.sh" "$top/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Velmo Strell is a desktop program and needs a graphical display." >&2
  echo "Run this from a desktop session, or under a virtual display: xvfb-run -a bash $0" >&2
  exit 2
fi
exec "$top/build/velmo-strell" "$@"
