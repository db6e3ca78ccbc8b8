#!/usr/bin/env bash
# Seeking in 20 minutes of noisy 720x480 MPEG-2 with B-pictures. $1 is a scratch folder.
set -euo pipefail
time_seeks=$PWD/build/bench/time_seeks
cd "$1"

ffmpeg -v error -y -f lavfi -i testsrc2=s=720x480:r=30000/1001:d=20,noise=alls=12:allf=t \
  -f lavfi -i sine=r=48000:d=20 -target ntsc-dvd -g 15 -bf 2 -ac 2 -c:a mp2 -b:a 224k piece.mpg
ffmpeg -v error -y -fflags +genpts -stream_loop 59 -i piece.mpg -c copy -f dvd long.mpg
"$time_seeks" long.mpg
rm long.mpg
