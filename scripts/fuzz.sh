#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds each (default 60),
# one after the other, on its seeds and on what earlier runs found. Further
# arguments go to every target as libFuzzer options, for instance
#   scripts/fuzz.sh 0 -runs=10000000 -max_len=1024
# for ten million inputs each, however long that takes. A target that finds
# a fault stops with the input saved as crash-* in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds="${1:-60}"
shift || true

# The build presets leave the number of jobs open: one per core, unless the
# caller says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Every target tests/fuzz/CMakeLists.txt makes, or only those of
# ORBIDATE_FUZZ_TARGETS="a b".
if [ -n "${ORBIDATE_FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$ORBIDATE_FUZZ_TARGETS"
else
  mapfile -t targets <build/fuzz/tests/fuzz/targets.txt
fi
# A short malloc stack trace per allocation: several times the inputs a
# second, and a fault still shows where it happened.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=4}
findings=build/fuzz/findings
mkdir -p "$findings"
failed=0
for target in "${targets[@]}"; do
  echo "== $target"
  found="build/fuzz/tests/fuzz/corpus/$target"
  mkdir -p "$found"
  if ! "build/fuzz/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" "$@" "$found" "tests/fuzz/corpus/$target" 2>"$findings/$target.log"; then
    echo "$target: FAULT (see $findings/$target.log)"
    failed=1
  fi
  grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$findings/$target.log" || true
done
exit "$failed"
