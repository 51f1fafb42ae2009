#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once normally, once with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers briefly.
#   tools/test.sh [--under-load[=LOOPS_PER_CORE]]
# Each phase starts with a heading; the end is one summary of every phase (passed, failed or
# not run, and its time), also when a phase fails. A failed phase does not stop the phases
# that do not need it (a failed test run still lets the sanitizer build run), so that one run
# shows every failure; a phase whose groundwork failed is not run. The command ends with
# status 1 when any phase failed.
# --under-load runs the compositor and screen reader sessions with busy loops on every core
# (two per core unless given), as on a machine busy with a parallel build.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
for argument in "$@"; do
  case $argument in
    --under-load) export VELMO_TEST_LOAD=2 ;;
    --under-load=*) export VELMO_TEST_LOAD=${argument#--under-load=} ;;
    *) echo "usage: $0 [--under-load[=LOOPS_PER_CORE]]" >&2; exit 2 ;;
  esac
done

export QT_QPA_PLATFORM=offscreen
# Wine is installed below, so the Wine tests run and may not skip.
export VELMO_REQUIRE_WINE=1
# So are sway and mutter, so the sessions under them run too (kwin only where it can start).
export VELMO_REQUIRE_COMPOSITORS=1
# So are Orca and speech-dispatcher: the screen reader session runs too.
export VELMO_REQUIRE_ORCA=1

phase_names=() phase_results=() phase_seconds=()
command_start=$SECONDS

# phase name needs command...: runs one phase under a heading, unless the phase it needs (or
# "-" for none) did not pass; records how it went.
phase() {
  local name=$1 needs=$2 start status=0 result
  shift 2
  phase_names+=("$name")
  if [ "$needs" != - ] && [ "$(phase_result "$needs")" != passed ]; then
    result=$(phase_result "$needs")
    phase_results+=("not run ($needs ${result%% (*})")
    phase_seconds+=(0)
    printf '\n==== %s: not run, as %s did not pass\n' "$name" "$needs"
    return
  fi
  printf '\n==== %s (%s): %s\n' "$name" "$(date -u +%H:%M:%S)" "$*"
  start=$SECONDS
  "$@" || status=$?
  [ "$status" = 0 ] && result=passed || result="failed (status $status)"
  phase_results+=("$result")
  phase_seconds+=($((SECONDS - start)))
  printf '==== %s: %s in %s\n' "$name" "$result" "$(duration $((SECONDS - start)))"
}

phase_result() {
  local i
  for i in "${!phase_names[@]}"; do
    [ "${phase_names[$i]}" != "$1" ] || { echo "${phase_results[$i]:-interrupted}"; return; }
  done
  echo "not run"
}

duration() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

# The summary, also when the command is interrupted: the phases not reached are named too.
all_phases=(install build tests "sanitizer build" "sanitizer tests" fuzz)
summary() {
  local name failed=0 result
  printf '\n==== summary of the test command\n'
  for name in "${all_phases[@]}"; do
    result=$(phase_result "$name")
    local seconds=0 i
    for i in "${!phase_names[@]}"; do
      [ "${phase_names[$i]}" != "$name" ] || seconds=${phase_seconds[$i]:-0}
    done
    printf '  %-16s %-30s %s\n' "$name" "$result" "$(duration "$seconds")"
    [ "$result" = passed ] || failed=1
  done
  printf '  %-16s %-30s %s\n' total "" "$(duration $((SECONDS - command_start)))"
  if [ "$failed" = 0 ]; then echo "==== the test command passed"; else echo "==== the test command FAILED"; fi
  return "$failed"
}
trap 'status=$?; summary || [ "$status" != 0 ] || status=1; exit "$status"' EXIT
trap 'exit 130' INT TERM

phase install - "$top/tools/install-deps.sh" --test
phase build install "$top/tools/build.sh" "$top/build"
phase tests build ctest --test-dir "$top/build" --output-on-failure
phase "sanitizer build" install "$top/tools/build.sh" "$top/build-sanitize" -DVELMO_SANITIZE=ON -DVELMO_BENCHMARKS=OFF
phase "sanitizer tests" "sanitizer build" env ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$top/build-sanitize" --output-on-failure
# Every reader of outside bytes under libFuzzer, briefly, so that a regression shows at once.
phase fuzz install "$top/tools/fuzz.sh" 20
