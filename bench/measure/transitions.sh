#!/usr/bin/env bash
# The processor time that each transition effect takes for a 720x480 frame.
# Usage: bench/measure/transitions.sh SCRATCH_FOLDER
set -euo pipefail

times=$1/transitions.txt
build/bench/time_transitions | sort -rn >"$times"

echo "Transitions at 720x480, in ms a frame (goal: none above 2.00)"
awk 'BEGIN { printf "  %-24s %8s %8s\n", "effect", "slowest", "average" }
     { sub(/\.dat$/, "", $3); printf "  %-24s %8s %8s%s\n", $3, $1, $2, ($1 > 2 ? "  MISSED" : "") }' \
  "$times"
