#!/usr/bin/env bash
# busy_loops.sh <loops per core> <owner pid>: keeps every core busy, as a parallel build does,
# for as long as the owner lives. Each loop looks for its owner now and then, so that none
# outlives an owner that was killed outright (a test's timeout sends SIGKILL, which no trap
# sees). Ended early by SIGTERM to this script.
set -u
per_core=$1 owner=$2
loops=()
trap 'kill "${loops[@]}" 2>/dev/null; exit 0' TERM INT HUP
for _ in $(seq $((per_core * $(nproc)))); do
  (
    trap - TERM INT HUP
    while kill -0 "$owner" 2>/dev/null; do
      for ((i = 0; i < 50000; i++)); do :; done
    done
  ) </dev/null >/dev/null 2>&1 &
  loops+=($!)
done
# Waits in slices, so that the trap runs at once when the signal comes.
while kill -0 "$owner" 2>/dev/null; do sleep 0.5; done
kill "${loops[@]}" 2>/dev/null
exit 0
