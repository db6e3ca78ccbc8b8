#!/usr/bin/env bash
# 120 s of noisy DV going to 6 Mbit/s MPEG-2, beside ffmpeg with the same encoder settings. $1 is a
# scratch folder.
set -euo pipefail
source bench/measure/lib/timing.sh
drivers=$PWD/build/bench
cd "$1"

ffmpeg -v error -y -f lavfi \
  -i testsrc2=s=720x480:r=30000/1001:d=120,eq=contrast=0.8:saturation=0.6,noise=alls=12:allf=t \
  -f lavfi -i anoisesrc=r=48000:d=120:a=0.2:seed=1 -ac 2 -c:v dvvideo -pix_fmt yuv411p \
  -c:a pcm_s16le footage.avi
"$drivers/make_story" "$PWD/footage.avi" story.vdo

plain="ffmpeg -v error -y -i footage.avi -c:v mpeg2video -pix_fmt yuv420p -aspect 4:3 -g 12 -bf 2 \
  -sc_threshold 2147483647 -b:v 6M -minrate 6M -maxrate 6M -bufsize 1835008 -c:a mp2 -b:a 64k \
  -f vob ffmpeg.mpg"
story="'$drivers/render_story' story.vdo story.mpg 3"
encodra="'$drivers/convert_movie' footage.avi encodra.mpg"
compare "Three clips with two cross-fades" 0.75 "$story" ffmpeg "$plain"
compare "DirectShowToMpeg2" 0.9 "$encodra" ffmpeg "$plain"

for name in ffmpeg story encodra; do
  psnr=$(ffmpeg -nostdin -i $name.mpg -i footage.avi -an -f null - -lavfi \
    '[0]setpts=N/TB,extractplanes=y[a];[1]setpts=N/TB,extractplanes=y[b];[a][b]psnr' 2>&1 |
    grep -oP 'PSNR y:\K[0-9.]+')
  bytes=$(ffmpeg -nostdin -v error -i $name.mpg -an -c copy -f mpeg2video - | wc -c)
  printf '%s: luma PSNR %.2f dB, video %d kbit/s\n' $name "$psnr" $((bytes * 8 / 120000))
done
echo "(goals: within 2 dB of ffmpeg's, and within 10 % of 6000)"

# peak_memory TITLE COMMAND: the kernel's high-water mark, last seen before the program ended.
peak_memory() {
  local peak=0 now
  bash -c "exec $2" &
  while now=$(awk '/^VmHWM/ { print $2 }' /proc/$!/status 2>/dev/null) && [[ $now ]]; do
    peak=$now
    sleep 0.05
  done
  wait $!
  echo "$1: peak memory $((peak / 1024)) MB (goal: under 250)"
}
peak_memory Story "$story"
peak_memory DirectShowToMpeg2 "$encodra"
