#!/usr/bin/env bash
# Runs every test: the portable core natively and under the sanitizers, a
# short run of every fuzz target, the Windows builds with their Wine tests (the 32-bit product first), the checks
# of the built plug-in file and the Free Pascal probe. Installs what it needs
# first (Debian 12, root).
#
# Usage: scripts/test.sh [PRESET...]   (default: native native-sanitize fuzz win32 win64)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(native native-sanitize fuzz win32 win64)
for preset in "${presets[@]}"; do
  case $preset in
    native|native-sanitize|fuzz|win32|win64) ;;
    *) echo "test: unknown preset '$preset' (native, native-sanitize, fuzz, win32, win64)" >&2; exit 2 ;;
  esac
done

scripts/setup-debian.sh
scripts/build-fpc-cross.sh

run_preset() {
  echo "== $1"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
  ctest --preset "$1"
}

# One display for every Windows test.
export -f run_preset
exec scripts/headless bash -c 'set -e; for preset; do run_preset "$preset"; done' test "${presets[@]}"
