#!/usr/bin/env bash
# Makes the Debian package as it ships and prints its path: installs only what building it
# needs (not the tests' tools), builds only the shipped programs, optimised and with Debian's
# hardening flags, and packs them stripped.
#   tools/package.sh [build folder (default build-package)] [cmake options...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$top/build-package}")
shift || true
"$top/tools/install-deps.sh" --package >&2
# The flags Debian builds its packages with: fortified functions, the stack protector and
# full RELRO (read-only relocations, bound at start). Fortify at level 3, which also checks
# copies whose sizes only show at run time, as the setup program's are; no debugging
# symbols, since nothing ships them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
flags() { (cd "$top" && dpkg-buildflags --get "$1"); }
cppflags=$(flags CPPFLAGS)
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_CXX_FLAGS="${cppflags/_FORTIFY_SOURCE=2/_FORTIFY_SOURCE=3} $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DVELMO_TESTS=OFF -DVELMO_BENCHMARKS=OFF "$@" >&2
cmake --build "$dir" -j"$(nproc)" >&2
rm -f "$dir"/velmo-strell*.deb
(cd "$dir" && cpack -G DEB >&2)
ls "$dir"/velmo-strell_*.deb
