# Shared by the measurements.

# The wall and processor seconds of the fastest of five runs of a command line.
best_time() {
  local TIMEFORMAT='%R %U %S'
  for _ in {1..5}; do
    { time eval "$1" >/dev/null 2>&1; } 2>&1 || { echo "failed: $1" >&2 && return 1; }
  done | sort -n | awk 'NR == 1 { print $1, $2 + $3 }'
}

# compare TITLE GOAL OURS THEIR_NAME THEIRS, where GOAL is the largest ratio of the wall times.
compare() {
  local ours theirs
  ours=$(best_time "$3")
  theirs=$(best_time "$5")
  echo "$ours $theirs" | awk -v title="$1" -v goal="$2" -v name="$4" '{
    printf "%s: %.2f s (CPU %.2f); %s %.2f s (CPU %.2f); ratio %.2f (goal: at most %s)\n",
      title, $1, $2, name, $3, $4, $1 / $3, goal }'
}
