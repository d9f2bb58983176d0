#!/usr/bin/env bash
# Builds the plug-in and runs its demo: the small host loads Orbidate.nbp
# under Wine, headless, as the authoring host would, lists what the plug-in
# registers, then runs the sample scripts (the typical run, restyled
# calendars side by side, a range selection, the editors and the about box)
# with real mouse messages, printing every host call and writing screenshots
# to build/demo/.
# Installs what it needs first (Debian 12, root).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Set up once, then run again under a display of our own when there is none.
if [ -z "${ORBIDATE_SET_UP:-}" ]; then
  scripts/setup-debian.sh
  export ORBIDATE_SET_UP=1
fi
if [ -z "${DISPLAY:-}" ]; then
  exec scripts/headless "$0" "$@"
fi

# The build presets leave the number of jobs open: one per core, unless the
# caller says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
echo "== building Orbidate.nbp (32-bit)"
cmake --preset win32 >/dev/null
cmake --build --preset win32 >/dev/null
arch=win32
ls -l "build/$arch/bin/Orbidate.nbp"

host="build/$arch/bin/orbidate_host.exe"
mkdir -p build/demo
out=$(cd build/demo && pwd)

echo "== the host loads the plug-in"
# The plug-in's texts are Windows-1251; show them in the terminal's UTF-8.
scripts/wine-run "$arch" "$host" --list | iconv -f CP1251 -t UTF-8

for sample in typical-run restyled range; do
  echo "== host/samples/$sample.txt"
  scripts/wine-run "$arch" "$host" --headless --out "Z:$out" "host/samples/$sample.txt" 2>/dev/null |
    grep -v -e '^Loaded' -e '^  title' -e '^  publisher' -e '^  hint' | iconv -f CP1251 -t UTF-8
done
# The editors and the about box, with the English translation beside a copy
# of the host (the plug-in reads Orbidate.loc beside the host's executable).
mkdir -p build/demo/english
cp "build/$arch/bin/orbidate_host.exe" "build/$arch/bin/Orbidate.nbp" loc/en/Orbidate.loc build/demo/english/
echo "== host/samples/editors.txt (English)"
scripts/wine-run "$arch" build/demo/english/orbidate_host.exe --headless --out "Z:$out" host/samples/editors.txt 2>/dev/null |
  grep -v -e '^Loaded' -e '^  title' -e '^  publisher' -e '^  hint' | iconv -f CP1251 -t UTF-8
echo "== screenshots"
ls -1 "$out"/*.png
