# Waiting for what can be seen instead of for a time, for the end-to-end scripts (sourced).
# A wait ends as soon as its condition holds; its bound only matters when something is wrong,
# so it is generous: a loaded machine or a sanitizer build may be many times slower.
wait_seconds=${VELMO_WAIT_SECONDS:-60}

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
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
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
