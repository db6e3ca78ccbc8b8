/* encodra_client EXPORT SOURCE DESTINATION [CANCEL]: converts as another vendor's C program would,
 * prints each progress report, and exits with the result.
 * encodra_client EXPORT SOURCE DESTINATION WIDTH HEIGHT BIT_RATE AUDIO_INDEX: the same for the two
 * custom exports, with these values. */

#include <encodra.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int go_on = 1;

static int Report(int done, int total) {
  printf("%d/%d\n", done, total);
  return go_on;
}

int main(int argc, char** argv) {
  if (argc < 4) return 64;
  const char* name = argv[1];
  const char* from = argv[2];
  const char* to = argv[3];
  go_on = argc == 4 || argc == 8;
  if (argc == 8) {
    const int width = atoi(argv[4]), height = atoi(argv[5]);
    const int rate = atoi(argv[6]), index = atoi(argv[7]);
    if (!strcmp(name, "MpegCustom"))
      return DirectShowToMpegCustom(from, to, Report, width, height, rate, index);
    if (!strcmp(name, "Mpeg2Custom"))
      return DirectShowToMpeg2Custom(from, to, Report, width, height, rate, index);
    return 64;
  }
  if (!strcmp(name, "Mpeg")) return DirectShowToMpeg(from, to, Report);
  if (!strcmp(name, "Mpeg2")) return DirectShowToMpeg2(from, to, Report);
  if (!strcmp(name, "VideoCD")) return DirectShowToVideoCD(from, to, Report);
  if (!strcmp(name, "MailMpeg")) return DirectShowToMailMpeg(from, to, Report);
  if (!strcmp(name, "MpegCustom"))
    return DirectShowToMpegCustom(from, to, Report, 175, 131, 700000, 3);
  if (!strcmp(name, "Mpeg2Custom"))
    return DirectShowToMpeg2Custom(from, to, Report, 352, 480, 2000000, 9);
  return 64;
}
