#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

# A simulated instrument on a pseudo-terminal stands in for the hardware: COM 1 of the program
# resolves to it, and a program folder without a port choice gets COM 1 chosen. Options for
# the simulator (--pace, --fault silent, --records DIR ...) can be given in QX4718_SIM_ARGS.
bin="$root/build/bin"
program_folder="${QX4718_PROGRAM_FOLDER:-$bin}"
sim_folder="$root/build/sim"
link="$sim_folder/COM1"
mkdir -p "$sim_folder"
# shellcheck disable=SC2086
"$bin/qx4718r-sim" --link "$link" ${QX4718_SIM_ARGS:-} >"$sim_folder/sim.log" 2>&1 &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  grep -qx ready "$sim_folder/sim.log" && break
  kill -0 "$sim" 2>/dev/null || break
  sleep 0.1
done
grep -qx ready "$sim_folder/sim.log" || echo "run.sh: the simulated instrument did not start (see $sim_folder/sim.log)" >&2
export QX4718_COM1="$link"
[ -e "$program_folder/INICom.ini" ] || printf '01' >"$program_folder/INICom.ini"
"$bin/qx4718r" "$@"
