#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package build/package/qx4718r_<version>_<arch>.deb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
rm -f "$root"/build/package/qx4718r_*.deb
(cd "$root/build" && cpack >/dev/null)
ls "$root"/build/package/qx4718r_*.deb
