#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/bin).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# ccache, when present, makes a rebuild compile only what changed.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$root/build" -j "$(nproc)"
