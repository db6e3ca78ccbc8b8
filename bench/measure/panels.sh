#!/usr/bin/env bash
# How long a large album takes to list, and what the preview costs.
# Usage: bench/measure/panels.sh SCRATCH_FOLDER
set -euo pipefail

scratch=$(realpath "$1")/panels
rm -rf "$scratch"
mkdir -p "$scratch/albums/large"
export XDG_CACHE_HOME=$scratch/cache QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

ffmpeg -nostdin -v error -f lavfi -i testsrc2=s=720x480:r=30000/1001:d=6 -f lavfi -i sine=d=6 \
  -target ntsc-dvd -c:a mp2 -b:a 192k "$scratch/clip.mpg"
for number in {1..200}; do ln "$scratch/clip.mpg" "$scratch/albums/large/$number.mpg"; done

time_panels() { build/bench/time_panels "$PWD/build/bin/VendaroRes.so" "$@" 2>/dev/null; }

first=$(time_panels list "$scratch/albums")
cached=$(time_panels list "$scratch/albums")
echo "An album of ${cached% *} clips lists in ${cached#* } s (goal: under 0.3);" \
  "${first#* } s while its thumbnails are made"
paused=$(time_panels pause "$scratch/clip.mpg")
playing=$(time_panels play "$scratch/clip.mpg")
echo "A paused preview uses $paused % of one core (goal: under 3); playing MPEG-2, $playing %"
