#!/usr/bin/env bash
# Runs a command (the benchmarks) on a Wayland compositor of its own, headless: sway 1.7 with
# focus_on_window_activation focus, or mutter with one virtual monitor, each with its Xwayland.
# As root (compositors refuse it) the command runs as a throw-away user, who must be able to
# read it. VELMO_MUTTER_MONITOR=2560x1600 gives mutter a monitor big enough for a scale of 2.
# --busy[=N] keeps every core busy meanwhile, with N busy loops per core (1 by default), as a
# parallel build does: the figures of a loaded machine.
#   benchmarks/under_compositor.sh [--busy[=N]] sway|mutter command...
set -euo pipefail
tests=$(cd "$(dirname "$0")/../tests/end_to_end" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$tests/session_support.sh"
. "$tests/compositor_support.sh"

if [ "${1:-}" = --inside ]; then
  work=$2 compositor=$3
  shift 3
  "start_$compositor" "$work" "$work/scripts/sway.config" || { echo "$compositor did not start" >&2; exit 1; }
  status=0
  "$@" || status=$?
  kill "$seat_keyboard" "$compositor_pid" ${bus_pid:-} 2>/dev/null || true
  exit "$status"
fi

busy=()
case ${1:-} in
  --busy) loops=1; shift ;;
  --busy=*) loops=${1#--busy=}; shift ;;
  *) loops=0 ;;
esac
compositor=$1
shift
work=$(mktemp -d)
trap 'for p in ${busy[@]+"${busy[@]}"}; do kill "$p" 2>/dev/null; done; end_session_user; rm -rf "$work"' EXIT
for _ in $(seq $((loops * $(nproc)))); do
  (while :; do :; done) &
  busy+=($!)
done
chmod 755 "$work"
mkdir -p "$work/home" "$work/bin" "$work/scripts" && mkdir -m 700 "$work/runtime"
cp "$tests"/{session_support.sh,compositor_support.sh,mutter_keyboard.py} "$here/under_compositor.sh" "$work/scripts/"
printf 'output HEADLESS-1 resolution 1280x800\nfocus_on_window_activation focus\n' >"$work/scripts/sway.config"
# The scripts come along into the copy: it finds them beside itself.
mkdir -p "$work/tests/end_to_end" && cp "$work/scripts"/*.sh "$work/scripts"/*.py "$work/tests/end_to_end/"
as_session_user "$work" HOME="$work/home" PATH="$work/bin:/usr/bin:/bin" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
  VELMO_MUTTER_MONITOR="${VELMO_MUTTER_MONITOR:-}" bash "$work/scripts/under_compositor.sh" --inside "$work" "$compositor" "$@"
