# For the end-to-end scripts (sourced): a virtual display, and waiting for what can be seen
# instead of for a time. A wait ends as soon as its condition holds; its bound only matters
# when something is wrong, so it is generous: a loaded machine or a sanitizer build may be
# many times slower.
wait_seconds=${VELMO_WAIT_SECONDS:-60}
# A whole session's bound, which the session keeps itself: it ends well before ctest's (600 s)
# would kill it, so that its own trap tidies up and its logs are shown.
session_seconds=${VELMO_SESSION_SECONDS:-480}

# missing_component variable reason: a real component the session needs is not there. Where
# the variable is set (the test command sets it, having installed the component) that is a
# failure; elsewhere the session is skipped.
missing_component() {
  if [ -n "${!1:-}" ]; then
    echo "FAILED: $2"
    exit 1
  fi
  echo "skipped: $2"
  exit 77
}

# on_display seconds command...: runs the command on a virtual display of its own, for at most
# that long. The display stays as it is when its last client goes: by default it resets then,
# and a program that starts in that moment cannot connect. The server picks a free display
# number itself, so that sessions run side by side (ctest -j) never share one, as a number
# guessed beforehand can.
on_display() {
  local limit=$1 number_file server status=0
  shift
  # In a guarded test's folder, so that it goes with the test however it ends.
  number_file=$(mktemp "${test_run_work:-${TMPDIR:-/tmp}}/display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$number_file" 2>/dev/null &
  server=$!
  local waited=0
  until [ -s "$number_file" ] || [ "$waited" -ge 200 ]; do sleep 0.05; waited=$((waited + 1)); done
  if [ -s "$number_file" ]; then
    DISPLAY=":$(head -n 1 "$number_file")" timeout "$limit" "$@" || status=$?
  else
    echo "the virtual display did not start" >&2
    status=1
  fi
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null || true
  rm -f "$number_file"
  return "$status"
}

# wait_until command...: true once the command succeeds, false when the bound has passed.
wait_until() {
  local end=$((SECONDS + wait_seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# ended pid: the process is gone, or is a zombie nobody has reaped yet (a program started
# through a detached runner has no parent here to reap it).
ended() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 0
  stat=${stat##*) }
  [ -z "$stat" ] || [ "${stat:0:1}" = Z ]
}

# runs_in folder: some process has the folder in its command line (a runner or what it
# started, which no shell here waits for).
runs_in() {
  local cmdline args
  for cmdline in /proc/[0-9]*/cmdline; do
    mapfile -d '' args 2>/dev/null <"$cmdline" || continue
    [[ "${args[*]}" == *"$1"* ]] && return 0
  done
  return 1
}

# stand_in_opener work: puts an xdg-open on PATH that records each thing opened as a line of
# work/opened, which shows where the keys typed went.
stand_in_opener() {
  mkdir -p "$1/bin"
  cat > "$1/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" >> "$1/opened"
OPENER
  chmod +x "$1/bin/xdg-open"
  export PATH="$1/bin:$PATH"
}

# expect_opened n text: the n-th thing opened (in $work/opened) is text.
opened_count() { [ "$(wc -l < "$work/opened" 2>/dev/null || echo 0)" -ge "$1" ]; }
expect_opened() {
  wait_until opened_count "$1" || fail "nothing opened as entry $1 (wanted $2)"
  [ "$(sed -n "$1p" "$work/opened")" = "$2" ] || fail "opened $1: $(sed -n "$1p" "$work/opened"), wanted $2"
}

# ---- a run that leaves nothing behind ----------------------------------------------------------
# guard_test_run work: whatever this test starts from now on carries a mark in its environment,
# and a watcher outside the test ends what carries it, removes the session's user (see
# compositor_support.sh) and the work folder once the test is gone, however it ended: a
# timeout's SIGKILL (ctest's) runs no trap. The test's own EXIT trap calls end_test_run, which
# does the same at once and dismisses the watcher.
guard_test_run() {
  local owner=$$
  test_run_work=$1
  test_run_mark="velmo-test-run-$$-$RANDOM$RANDOM"
  # Started apart from the test, in a process group of its own (set -m): ctest's timeout kills
  # the test's whole tree of processes, and a stopped ctest its process group.
  test_run_watcher=$(
    set -m
    (
      # Deaf to what the test's process group gets (ctest passes a TERM on as a SIGKILL to
      # the test); dismissed by USR1 alone.
      trap '' INT HUP TERM
      trap 'exit 0' USR1
      while kill -0 "$owner" 2>/dev/null; do sleep 0.5; done
      end_test_run_processes
    ) </dev/null >/dev/null 2>&1 &
    echo $!
  )
  export VELMO_TEST_RUN=$test_run_mark
}

# marked_processes: the processes whose environment holds this run's mark (as each was started:
# the test's own shell and its subshells carry none).
marked_processes() {
  grep -lzx "VELMO_TEST_RUN=$test_run_mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3
  return 0
}

end_test_run_processes() {
  local pids tries=0
  pids=$(marked_processes)
  # shellcheck disable=SC2086
  [ -z "$pids" ] || kill $pids 2>/dev/null || true
  while [ -n "$(marked_processes)" ] && [ "$tries" -lt 30 ]; do tries=$((tries + 1)); sleep 0.1; done
  pids=$(marked_processes)
  # shellcheck disable=SC2086
  [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
  ! declare -F end_session_user >/dev/null || end_session_user
  [ -n "${VELMO_KEEP_SESSION:-}" ] || remove_test_work
}

# A last write of a process on its way out may still land in the work folder: removed again
# until it is gone, and a test that passed never fails on its clean-up.
remove_test_work() {
  local try
  for try in 1 2 3 4 5 6 7 8 9 10; do
    rm -rf "$test_run_work" 2>/dev/null && return 0
    sleep 0.3
  done
  echo "could not remove $test_run_work" >&2
}

# end_test_run: for the test's EXIT trap.
end_test_run() {
  [ -n "${test_run_mark:-}" ] || return 0
  kill -USR1 "$test_run_watcher" 2>/dev/null || true
  end_test_run_processes
  [ -z "${VELMO_KEEP_SESSION:-}" ] || echo "kept $test_run_work"
}

# hold_test_load: with VELMO_TEST_LOAD=n, n busy loops per core run for as long as the test
# does, as a parallel build would (tools/test.sh --under-load sets it).
hold_test_load() {
  [ "${VELMO_TEST_LOAD:-0}" -gt 0 ] || return 0
  bash "$(dirname "${BASH_SOURCE[0]}")/busy_loops.sh" "$VELMO_TEST_LOAD" $$ 2>/dev/null &
  echo "under load: $((VELMO_TEST_LOAD * $(nproc))) busy loops on $(nproc) cores"
}
