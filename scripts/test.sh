#!/usr/bin/env bash
# Runs every test: the portable core natively and under the sanitizers, a
# short run of every fuzz target, the 32-bit plug-in with its Wine tests, the
# checks of the built plug-in file and the Free Pascal probe. Installs what it
# needs first (Debian 12, root).
#
# Usage: scripts/test.sh [PRESET...]   (default: native native-sanitize fuzz win32)
# The win64 preset, the same sources and Wine tests for 64-bit Wine, runs
# when named (scripts/test.sh win64): the default run stays within its time
# on two cores.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(native native-sanitize fuzz win32)
for preset in "${presets[@]}"; do
  case $preset in
    native|native-sanitize|fuzz|win32|win64) ;;
    *) echo "test: unknown preset '$preset' (native, native-sanitize, fuzz, win32, win64)" >&2; exit 2 ;;
  esac
done

# Set up once, then run again under one display for every Windows test.
if [ -z "${ORBIDATE_SET_UP:-}" ]; then
  scripts/setup-debian.sh
  scripts/build-fpc-cross.sh
  export ORBIDATE_SET_UP=1
fi
if [ -z "${DISPLAY:-}" ]; then
  exec scripts/headless "$0" "${presets[@]}"
fi

# The build presets leave the number of jobs open: one per core, unless the
# caller says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
build() {
  echo "== $1"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
}

# The Windows tests spend most of their time in Wine, one program at a time,
# with a core to spare: the presets named after the first Windows one build
# and test beside its tests, whose report follows theirs. The Windows
# presets run first.
windows=()
others=()
for preset in "${presets[@]}"; do
  case $preset in
    win32|win64) windows+=("$preset") ;;
    *) others+=("$preset") ;;
  esac
done
beside=
if [ ${#windows[@]} -gt 0 ] && [ ${#others[@]} -gt 0 ]; then
  beside=${windows[0]}
  windows=("${windows[@]:1}")
  build "$beside"
  report=build/$beside/ctest-beside.log
  ctest --preset "$beside" >"$report" 2>&1 &
  tests_beside=$!
  trap 'kill "$tests_beside" 2>/dev/null || true' EXIT
  echo "== $beside: tests running beside the other presets (report below)"
fi
for preset in "${windows[@]}" "${others[@]}"; do
  build "$preset"
  ctest --preset "$preset"
done
if [ -n "$beside" ]; then
  status=0
  wait "$tests_beside" || status=$?
  trap - EXIT
  echo "== $beside (tests)"
  cat "$report"
  exit "$status"
fi
