#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Under CI (CI=true) a compiler warning
# fails the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
werror=-DQX_WERROR=OFF
if [ "${CI:-}" = "true" ]; then
  werror=-DQX_WERROR=ON
fi
"$root/scripts/build.sh" "$werror"
export QT_QPA_PLATFORM=offscreen
cd "$root/build" && ctest --output-on-failure -j "$(nproc)"
