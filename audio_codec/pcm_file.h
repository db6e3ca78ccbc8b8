#pragma once

#include <cstdint>
#include <string>

#include "audio_codec/output_file.h"
#include "audio_codec/pcm_converter.h"

// WAV and AIFF files. The header needs the length of the sound, so a file starts with a blank one;
// the caller appends the samples, already in the file's byte order, and then finishes it.
namespace audio_codec {

enum class PcmFileKind { Wav = 1, Aiff = 2 };

enum class PcmFileResult {
  Ok = 0,
  UnsupportedFormat = 3,
  CannotOpen = 4,
  WriteError = 5,
  InternalError = 9,
};

// The most sample bytes that the 32-bit sizes in the header can describe.
uint64_t PcmFile_MaxDataBytes(PcmFileKind kind);

PcmFileResult PcmFile_Create(const std::string& path, OutputFile& file, PcmFileKind kind);

// Writes the header and closes the file. WriteError also stands for any earlier failed write.
PcmFileResult PcmFile_Finish(OutputFile& file, PcmFileKind kind, const PcmFormat& format,
                             uint64_t frames);

}  // namespace audio_codec
