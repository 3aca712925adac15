#!/usr/bin/env bash
# Process start to start window shown: runs the program N times (default 20) on the offscreen
# platform, ending right after the start window shows, and prints the mean and best wall time.
set -euo pipefail
program="$(cd "$(dirname "$0")/.." && pwd)/build/bin/qx4718r"
runs="${1:-20}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
export QT_QPA_PLATFORM=offscreen QX4718_QUIT_AFTER_START=1 QX4718_PROGRAM_FOLDER="$folder"
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ s += $1; a[NR] = $1 } END {
  printf "start window shown: mean %.1f ms, best %.1f ms, median %.1f ms over %d runs\n", s / NR / 1000, a[1] / 1000, a[int((NR + 1) / 2)] / 1000, NR }'
