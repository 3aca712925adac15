#!/usr/bin/env bash
# Builds the tests with the thread sanitizer into build-tsan/ and runs every test program that
# starts the exchange worker (unit, window and real-line tests); fails on the first report.
# Takes about as long as the normal suite; not part of scripts/test.sh. Builds with QX_JOBS
# compilers at once (2 unless set).
#   scripts/thread-check.sh [gtest filter]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-tsan"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${QX_JOBS:-2}" --target unit_tests gui_tests integration_tests \
  qx4718r-cli qx4718r-sim
# The tests fork helper processes (the simulator, the command line) from a threaded program.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 die_after_fork=0 suppressions=$root/tests/thread_sanitizer.supp"
export QT_QPA_PLATFORM=offscreen
filter="${1:-*}"
for program in unit_tests gui_tests integration_tests; do
  echo "== $program"
  "$build/bin/$program" --gtest_filter="$filter" --gtest_brief=1
done
