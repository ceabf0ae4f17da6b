#!/usr/bin/env bash
# Start-up to the main window shown and painted, averaged over several runs,
# under the offscreen platform (or the display given in QT_QPA_PLATFORM).
set -euo pipefail
plandor="${1:-$(dirname "$0")/../build/plandor}"
runs="${RUNS:-10}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$plandor" --quit-when-shown >/dev/null 2>&1  # warm the file cache
total=0
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$plandor" --quit-when-shown >/dev/null 2>&1
  end=$(date +%s%N)
  total=$((total + (end - start) / 1000))
done
echo "start-up to main window shown: $((total / runs / 1000)) ms (mean of $runs runs)"
