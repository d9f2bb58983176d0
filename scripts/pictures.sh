#!/usr/bin/env bash
# The long run of the picture comparison: many random configurations and
# replayed sequences, each compared pixel for pixel with the reference
# renderer (the test command runs a few hundred). A failure prints its seed
# and writes both pictures and their difference under
# build/win32/tests/windows/picture-failures/.
#
# Usage: scripts/pictures.sh [CONFIGURATIONS [FIRST_SEED]]   (default: 5000 from seed 1000)
#        ORBIDATE_WINE_DPI=144 scripts/pictures.sh ...       (on a display of 144 dpi)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
count=${1:-5000}
seed=${2:-1000}
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target calendar_picture_test
cd build/win32/tests/windows
export ORBIDATE_PICTURE_COUNT=$count ORBIDATE_PICTURE_SEED=$seed
export ORBIDATE_REPLAY_COUNT=$(( count / 20 + 1 )) ORBIDATE_REPLAY_STEPS=40
exec ../../../../scripts/wine-run win32 ../../bin/calendar_picture_test.exe \
  RandomConfigurationsPaintWhatTheReferenceDraws ReplayShowsTheStateAfterEveryStep
