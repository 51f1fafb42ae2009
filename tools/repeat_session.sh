#!/usr/bin/env bash
# Runs tests of a build folder again and again, optionally with every core busy, and tabulates
# how each run fared:
#   tools/repeat_session.sh [--runs N] [--load LOOPS_PER_CORE] [--build FOLDER] test...
# A test is a ctest name (sway_session, mutter_session, kwin_session, screen_reader_session,
# ...). The table gives per run: passed / failed / timeout / skipped, the seconds it took, what
# a run left behind (a session user whose test is gone), and a failure's FAILED lines. Each
# run's whole output stays in the log folder named at the end. Exits 0 only when every run
# passed and none left anything behind.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=10 load=0 build=$top/build
tests=()
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --load) load=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) tests+=("$1"); shift ;;
  esac
done
[ ${#tests[@]} -gt 0 ] || { echo "usage: $0 [--runs N] [--load LOOPS_PER_CORE] [--build FOLDER] test..." >&2; exit 2; }
logs=$(mktemp -d "${TMPDIR:-/tmp}/repeat-session.XXXXXX")

if [ "$load" -gt 0 ]; then
  bash "$top/tests/end_to_end/busy_loops.sh" "$load" $$ &
  loops=$!
  trap 'kill "$loops" 2>/dev/null || true' EXIT
fi

# Session users (velmo-e2e-<pid of their test>) whose test has ended: left behind.
stray_users() {
  local name pid
  getent passwd | cut -d: -f1 | { grep '^velmo-e2e-' || true; } | while read -r name; do
    pid=${name##*-}
    [ -d "/proc/$pid" ] || echo "$name"
  done
  return 0
}

printf '%-24s %4s  %-8s %6s  %s\n' test run result seconds "left behind / failure"
all_passed=yes
for test in "${tests[@]}"; do
  passed=0
  for run in $(seq "$runs"); do
    log=$logs/$test.$run.log
    start=$SECONDS
    status=0
    ctest --test-dir "$build" -R "^$test\$" -V >"$log" 2>&1 || status=$?
    seconds=$((SECONDS - start))
    if grep -q 'Test *#[0-9]*: .* Passed' "$log"; then result=passed
    elif grep -q '\*\*\*Timeout' "$log"; then result=timeout
    elif grep -q '\*\*\*Skipped\|Not Run' "$log"; then result=skipped
    elif grep -q 'No tests were found' "$log"; then result=missing
    else result=failed
    fi
    [ "$status" = 0 ] || [ "$result" != passed ] || result=failed
    left=$(stray_users | tr '\n' ' ')
    [ "$result" = passed ] && passed=$((passed + 1)) || all_passed=
    [ -z "$left" ] || all_passed=
    printf '%-24s %4s  %-8s %6s  %s\n' "$test" "$run" "$result" "$seconds" "${left:+left: $left}"
    if [ "$result" != passed ]; then
      grep -E '^([0-9]+: )?(FAILED|skipped):' "$log" | sed -E 's/^[0-9]+: //' | head -3 | cut -c1-300 | sed 's/^/      /' || true
    fi
  done
  printf '%-24s  %d of %d passed\n' "$test" "$passed" "$runs"
done
echo "logs: $logs"
[ -n "$all_passed" ]
