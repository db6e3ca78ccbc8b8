/* Encodra converts one media file into an MPEG file. Link with -lEncodra.
 *
 * Each function converts on the calling thread and returns when the file is complete and closed.
 * Paths are UTF-8 and name local files. The result has 29.97 frames per second, is meant for a 4:3
 * display, and has stereo Layer II sound, which is silence when the source has none. The library
 * needs no display and prints nothing; where there is a desktop, it asks it to keep the screen on
 * while it converts. Run one conversion at a time in a process.
 */
#ifndef ENCODRA_H
#define ENCODRA_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define ENCODRA_API __attribute__((visibility("default")))
#else
#define ENCODRA_API
#endif

/* What the functions return. */
enum {
  ENCODRA_CONVERTED = 0,

  /* A path is null, the source cannot be opened or has no video, the destination is the source,
   * cannot be created or is being written by another conversion, a value cannot be encoded (as
   * a video rate too low for the size), or the system cannot start another thread. An existing
   * destination is untouched, but for a thread that cannot start. */
  ENCODRA_CANNOT_START = 2,

  ENCODRA_DISK_FULL = 3,

  /* Reading or writing failed, or the callback cancelled. After a cancel the destination is a
   * playable file of what had been converted. */
  ENCODRA_ABORTED = 5
};

/* Called on the calling thread about every 100 ms; the conversion waits meanwhile. The total is at
 * least 1. Return 0 to cancel. Every function also takes a null callback. */
typedef int (*ConvertProgressCallback)(int seconds_done, int seconds_total);

/* MPEG-1, 320 x 240, 1 Mbit/s; sound 44100 Hz, 64 kbit/s. */
ENCODRA_API int DirectShowToMpeg(const char* source, const char* destination,
                                 ConvertProgressCallback callback);

/* MPEG-2, 720 x 480, 6 Mbit/s; sound 48000 Hz, 64 kbit/s. */
ENCODRA_API int DirectShowToMpeg2(const char* source, const char* destination,
                                  ConvertProgressCallback callback);

/* VideoCD, 352 x 240, 1.123 Mbit/s; sound 44100 Hz, 224 kbit/s. */
ENCODRA_API int DirectShowToVideoCD(const char* source, const char* destination,
                                    ConvertProgressCallback callback);

/* MPEG-1, 160 x 120, 0.4 Mbit/s; sound 44100 Hz, 64 kbit/s. */
ENCODRA_API int DirectShowToMailMpeg(const char* source, const char* destination,
                                     ConvertProgressCallback callback);

/* MPEG-1 with sound at 44100 Hz.
 *   width, height         16 to 4095
 *   video_bit_rate        10,000 to 100,000,000 bits per second
 *   audio_bit_rate_index  0 to 9, for 64, 96, 112, 128, 160, 192, 224, 256, 320 or 384 kbit/s */
ENCODRA_API int DirectShowToMpegCustom(const char* source, const char* destination,
                                       ConvertProgressCallback callback, int width, int height,
                                       int video_bit_rate, int audio_bit_rate_index);

/* MPEG-2 with sound at 48000 Hz; the values are as above. */
ENCODRA_API int DirectShowToMpeg2Custom(const char* source, const char* destination,
                                        ConvertProgressCallback callback, int width, int height,
                                        int video_bit_rate, int audio_bit_rate_index);

#ifdef __cplusplus
}
#endif

#endif
