#!/usr/bin/env bash
# Key to bar focused under KDE on Wayland (kwin headless, the real portal and kglobalaccel):
# the launcher's own key, registered through the GlobalShortcuts portal, against
# `velmo-strell --show` bound to a key in KDE (a command kglobalaccel starts), each fired as
# kglobalaccel fires a key (invokeShortcut), ROUNDS rounds (50 by default), medians printed.
# --busy[=N] keeps every core busy meanwhile, N busy loops per core (1 by default).
#   benchmarks/kde_key_to_focus.sh [--busy[=N]] <build folder> [ROUNDS]
set -euo pipefail
tests=$(cd "$(dirname "$0")/../tests/end_to_end" && pwd)
loops=0
case ${1:-} in
  --busy) loops=1; shift ;;
  --busy=*) loops=${1#--busy=}; shift ;;
esac
build=$(cd "$1" && pwd)
VELMO_KDE_KEY_ROUNDS=${2:-50} VELMO_TEST_LOAD=$loops VELMO_REQUIRE_COMPOSITORS=1 \
  bash "$tests/kde_hotkey_session.sh" "$build/velmo-strell" "$build/dist" "$build/velmo-prefix" |
  grep -E 'key to focus|under load|FAILED|skipped'
