#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once normally, once with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" --test
export QT_QPA_PLATFORM=offscreen
# Wine is installed above, so the Wine tests run and may not skip.
export VELMO_REQUIRE_WINE=1
# So are sway and mutter, so the sessions under them run too (kwin only where it can start).
export VELMO_REQUIRE_COMPOSITORS=1
# So are Orca and speech-dispatcher: the screen reader session runs too.
export VELMO_REQUIRE_ORCA=1
"$top/tools/build.sh" "$top/build"
ctest --test-dir "$top/build" --output-on-failure
"$top/tools/build.sh" "$top/build-sanitize" -DVELMO_SANITIZE=ON -DVELMO_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$top/build-sanitize" --output-on-failure
# Every reader of outside bytes under libFuzzer, briefly, so that a regression shows at once.
"$top/tools/fuzz.sh" 20
