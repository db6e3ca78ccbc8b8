#!/usr/bin/env bash
# Muxora's job beside ffmpeg and mplex on 120 s streams, then on longer input. $1 is a scratch
# folder.
set -euo pipefail
source bench/measure/lib/timing.sh
make_material=$PWD/build/bench/make_material
cd "$1"

for target in vcd dvd; do
  ffmpeg -v error -y -f lavfi -i testsrc2=s=720x480:r=30000/1001:d=120 \
    -f lavfi -i anoisesrc=d=120:c=pink:a=0.3:seed=1 -target ntsc-$target -bf 2 \
    -c:a mp2 -ac 2 -b:a 224k $target.mpg
done

compare "MPEG-2 job" 1 "'$make_material' dvd.mpg dvd" ffmpeg \
  "ffmpeg -v error -y -i dvd.mpg -map 0:v -c copy -f rawvideo theirs.mpv -map 0:a theirs.wav"
compare "MPEG-1 job" 2 "'$make_material' vcd.mpg vcd" "ffmpeg and mplex" \
  "ffmpeg -v error -y -i vcd.mpg -map 0:v -c copy -f rawvideo theirs.mpv \
     -map 0:a -c:a mp2 -b:a 224k -f mp2 theirs.mpa &&
   mplex -v 0 -f 1 -o theirs.mpg theirs.mpv theirs.mpa"

# The high-water mark only rises, so the last reading before the job ends is its peak.
peak_memory() {
  "$make_material" "$@" >/dev/null &
  local job=$! peak reading
  while reading=$(grep -s VmHWM /proc/$job/status); do peak=$reading; done
  wait $job
  echo ${peak#VmHWM:}
}

for _ in {1..10}; do cat vcd.mpg; done >long.mpg
echo "Peak memory: $(peak_memory vcd.mpg vcd) for 2 minutes," \
  "$(peak_memory long.mpg long) for 20 (goal: no growth)"

truncate -s 4200M far.mpg
cat vcd.mpg >>far.mpg
"$make_material" far.mpg far >/dev/null
cmp far/title.mpg vcd/title.mpg
echo "A stream that begins 4.4 GB into its file gives the same VideoCD"
rm -r long.mpg long far.mpg far
