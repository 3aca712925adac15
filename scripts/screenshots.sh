#!/usr/bin/env bash
# Pictures of the main, setup, calibration and record list windows, the exit question and a save
# dialog in Czech and Slovak, for the documentation: the window tests draw them offscreen with the
# system's fonts and the delivered language file, and this copies them into docs/screenshots.
# Run after a build into build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
# A desktop-sized screen, so that every window shows at its design size.
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/data/screens/desktop_1600x1000.json" \
  "$build/bin/gui_tests" --gtest_filter='Screenshots.*' >/dev/null 2>&1
mkdir -p "$root/docs/screenshots"
for language in cs sk; do
  for picture in main setup calibration record-list exit-question save-dialog; do
    cp "$build/artifacts/screenshots/$language-$picture.png" "$root/docs/screenshots/"
  done
done
echo "pictures in docs/screenshots"
