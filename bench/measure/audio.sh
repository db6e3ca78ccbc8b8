#!/usr/bin/env bash
# The audio codec beside ffmpeg, on 120 s of 224 kbit/s stereo. $1 is a scratch folder.
set -euo pipefail
source bench/measure/lib/timing.sh
convert=$PWD/build/bench/convert_audio
cd "$1"

ffmpeg -v error -y -f lavfi -i anoisesrc=d=120:c=pink:r=44100:a=0.3:seed=1 \
  -f lavfi -i sine=f=1000:d=120 -filter_complex amerge -c:a mp2 -b:a 224k sound.mp2

compare "Decoding to WAV" 1 "'$convert' sound.mp2 ours.wav 2 44100 0" \
  ffmpeg "ffmpeg -v error -y -i sound.mp2 theirs.wav"
compare "Re-encoding" 2 "'$convert' sound.mp2 ours.mp2 0 44100 224" \
  ffmpeg "ffmpeg -v error -y -i sound.mp2 -c:a mp2 -b:a 224k theirs.mp2"
