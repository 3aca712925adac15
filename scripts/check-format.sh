#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from the house style in .clang-format.
# With --fix it formats them instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tools tests bench fuzz -name '*.cpp' -o -name '*.h')
[ ${#files[@]} -gt 0 ] || exit 0
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/qx-format.$$; then
  grep -o '^[^:]*:[0-9]*' /tmp/qx-format.$$ | sort -u -t: -k1,1 | sed 's/^/not formatted: /'
  rm -f /tmp/qx-format.$$
  echo "run scripts/check-format.sh --fix" >&2
  exit 1
fi
rm -f /tmp/qx-format.$$
