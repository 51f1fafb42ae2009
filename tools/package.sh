#!/usr/bin/env bash
# Makes the Debian source package, the package and its -dbgsym as debian/ describes them, and
# prints the package's path: installs the build dependencies that debian/control names, exports
# the checked-out tree with git (so no build folder reaches the source package) and builds it
# there with dpkg-buildpackage.
#   tools/package.sh [output folder (default build-package)]
# The output folder gets the exported tree, velmo-strell_<version>.dsc and .tar.xz, the .deb,
# the -dbgsym's .deb, the .buildinfo and .changes, and the build's log (build.log).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/build-package}")
"$top/tools/install-deps.sh" --package >&2
git -C "$top" rev-parse --git-dir >/dev/null 2>&1 ||
  { echo "package.sh: $top is no git checkout; in an unpacked source package run dpkg-buildpackage -us -uc" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
source=$out/velmo-strell-$version
mkdir -p "$out"
rm -rf "$source" "$out"/velmo-strell_* "$out"/velmo-strell-dbgsym_*
# The committed tree, with the changes to tracked files that are not committed yet, if any.
tree=$(git -C "$top" stash create)
if [ -n "$tree" ]; then
  echo "package.sh: the package holds changes that are not committed" >&2
else
  tree=HEAD
fi
mkdir "$source"
git -C "$top" archive "$tree" | tar -x -C "$source"

status=0
(cd "$source" && dpkg-buildpackage -us -uc -Jauto) >"$out/build.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 "$out/build.log" >&2
  echo "package.sh: dpkg-buildpackage failed (status $status); the whole log is $out/build.log" >&2
  exit 1
fi

package=$(ls "$out"/velmo-strell_"$version"_*.deb)
# apt takes a package of the installed version for the installed one and keeps it.
installed=$(dpkg-query -W -f='${Version}' velmo-strell 2>/dev/null || true)
if [ "$installed" = "$version" ]; then
  echo "package.sh: velmo-strell $version is installed already, and apt keeps it (\"already the newest version\")." >&2
  echo "  For an upgrade, first add a changelog entry of a newer version: dch -v $version.1 'What changed.'" >&2
fi
echo "$package"
