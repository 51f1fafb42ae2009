#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while:
#   tools/fuzz.sh [seconds per target] [target[:processes]...]
# Seeds come from tests/fuzz/corpus/<target>/; what a run learns stays in build-fuzz/corpus/.
# A crash or a broken check leaves its input in build-fuzz/crashes/ and fails the run.
# A target given as name:N runs in N processes at once that share its corpus (for the slow
# ones, which write files); its executions are their sum. VELMO_FUZZ_PARALLEL (default 1)
# is how many fuzzer processes run at the same time.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
parallel=${VELMO_FUZZ_PARALLEL:-1}
build="$top/build-fuzz"
mkdir -p "$build"
# Runs started side by side build one at a time.
(
  flock 9
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMO_FUZZ=ON -DVELMO_BENCHMARKS=OFF >/dev/null
  cmake --build "$build" --target fuzzers -j"$(nproc)"
) 9>"$build/.build.lock"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$top"/tests/fuzz/*_fuzzer.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
mkdir -p "$build/crashes"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets that write files do so on a memory file system where there is one: the same
# code runs, without waiting for the disk at every flush.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

log_of() { [ "$2" -eq 1 ] && echo "$build/$1.log" || echo "$build/$1.$2.log"; }

# One process of one target; its exit status goes to a file beside its log. A long run goes in
# rounds of at most ten minutes, each a fresh process on the corpus so far: the sanitizer's
# record of allocation stacks only grows, and after an hour it slows a run to a crawl.
run_copy() {
  local t=$1 copy=$2 log
  log=$(log_of "$t" "$copy")
  local seeds=() dict=()
  [ -d "$top/tests/fuzz/corpus/$t" ] && seeds=("$top/tests/fuzz/corpus/$t")
  [ -f "$top/tests/fuzz/$t.dict" ] && dict=(-dict="$top/tests/fuzz/$t.dict")
  local status=0 left=$seconds round
  : >"$log"
  while [ "$status" -eq 0 ] && [ "$left" -gt 0 ]; do
    round=$((left < 600 ? left : 600))
    "$build/$t" "$build/corpus/$t" "${seeds[@]}" "${dict[@]}" -max_total_time="$round" -timeout=10 \
      -rss_limit_mb=4096 -artifact_prefix="$build/crashes/$t-" -print_final_stats=1 >>"$log" 2>&1 || status=$?
    left=$((left - round))
  done
  echo "$status" >"$log.status"
}

tasks=()
for request in "${targets[@]}"; do
  t=${request%%:*}
  copies=1
  [ "$request" != "$t" ] && copies=${request#*:}
  mkdir -p "$build/corpus/$t"
  rm -f "$build/$t".*log "$build/$t".*log.status
  for ((copy = 1; copy <= copies; copy++)); do tasks+=("$t $copy"); done
done
running=0
for task in "${tasks[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  # shellcheck disable=SC2086
  run_copy $task &
  running=$((running + 1))
done
wait || true

failed=0
for request in "${targets[@]}"; do
  t=${request%%:*}
  copies=1
  [ "$request" != "$t" ] && copies=${request#*:}
  runs=0 ok=1
  for ((copy = 1; copy <= copies; copy++)); do
    log=$(log_of "$t" "$copy")
    if [ "$(cat "$log.status" 2>/dev/null || echo 1)" != 0 ]; then
      ok=0
      echo "fuzz $t: FAILED (see $log)"
      tail -n 30 "$log"
    fi
    for n in $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$'); do
      runs=$((runs + n))
    done
  done
  if [ "$ok" -eq 1 ]; then
    echo "fuzz $t: ok, $runs runs in ${seconds}s ($copies process(es))"
  else
    failed=1
  fi
done
exit $failed
