#!/usr/bin/env bash
# Installs what is missing, builds PLANDOR with its tests, and runs every
# test: unit and screen tests, journal replays, offscreen GUI tests, and a
# short run of each fuzz target.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
jobs="$(nproc)"

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$jobs"
export QT_QPA_PLATFORM=offscreen
log="$(mktemp)"
(cd "$here/build" && ctest --output-on-failure -j"$jobs") | tee "$log"
summary=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$log" | tail -n 1)
rm -f "$log"

# The readers must survive any bytes: a short fuzz run of each, built with
# clang's libFuzzer and the address and undefined-behaviour sanitizers.
CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -DPLANDOR_FUZZ=ON -DPLANDOR_GUI=OFF \
  -DPLANDOR_TESTS=OFF -DPLANDOR_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build-fuzz" -j"$jobs"
for target in "$here"/build-fuzz/*_fuzz; do
  echo "fuzzing $(basename "$target")"
  corpus="$(mktemp -d)"
  "$target" -max_total_time="${FUZZ_SECONDS:-20}" -max_len=4096 -print_final_stats=0 "$corpus" 2>&1 | tail -n 2
  rm -rf "$corpus"
done
echo "fuzzing done"

# The test count, last, where a reader of the run looks for it.
total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.*, ([0-9]+) tests failed.*/\1/' <<<"$summary")
echo "$((total - failed)) passed, $failed failed"
