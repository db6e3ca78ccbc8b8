/*
 * Puts a WAV or AIFF header in front of samples whose number is known only at the end.
 * PcmFile_Create reserves the space with zeros and PcmFile_Finish writes the real header over
 * them, so both need the same kind, and the header built must be exactly as long as HeaderBytes
 * says. The header writers ignore the result of WriteAtStart because OutputFile remembers a
 * failure and Close reports it.
 */
#include "audio_codec/pcm_file.h"

#include <bit>
#include <string_view>

namespace audio_codec {
namespace {

// 12 bytes for RIFF, size and WAVE, 24 for the format chunk and 8 for the head of the data chunk.
constexpr size_t kWavHeaderBytes = 44;
constexpr size_t kAiffHeaderBytes = 54;
constexpr size_t kChunkHeadBytes = 8;

bool IsKnown(PcmFileKind kind) { return kind == PcmFileKind::Wav || kind == PcmFileKind::Aiff; }

size_t HeaderBytes(PcmFileKind kind) {
  return kind == PcmFileKind::Wav ? kWavHeaderBytes : kAiffHeaderBytes;
}

class HeaderBuilder {
 public:
  explicit HeaderBuilder(ByteOrder order) : order_(order) {}

  HeaderBuilder& Tag(std::string_view tag) {
    for (const char c : tag) bytes_[size_++] = static_cast<uint8_t>(c);
    return *this;
  }
  HeaderBuilder& U16(uint64_t value) { return Number(value, 2); }
  HeaderBuilder& U32(uint64_t value) { return Number(value, 4); }

  // A whole number as an 80-bit IEEE extended float.
  HeaderBuilder& Extended(uint32_t value) {
    constexpr int kExponentBias = 16383;
    // The format stores its leading 1 bit, so the value is shifted until that bit is on top. 44100
    // is 16 bits wide, which gives the exponent 16398 and the mantissa word 0xAC440000; 0 has no
    // such bit and must not be passed.
    const int width = std::bit_width(value);
    return U16(kExponentBias + width - 1).U32(uint64_t{value} << (32 - width)).U32(0);
  }

  std::span<const uint8_t> bytes() const { return std::span(bytes_).first(size_); }

 private:
  HeaderBuilder& Number(uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
      const int place = order_ == ByteOrder::LittleEndian ? i : size - 1 - i;
      bytes_[size_++] = static_cast<uint8_t>(value >> (8 * place));
    }
    return *this;
  }

  ByteOrder order_;
  std::array<uint8_t, kAiffHeaderBytes> bytes_{};
  size_t size_ = 0;
};

void PcmFile_WriteWavHeader(OutputFile& file, const PcmFormat& format, uint64_t frames) {
  constexpr int kFormatChunkBytes = 16;
  constexpr int kPcmFormatTag = 1;
  const uint64_t data_bytes = frames * format.FrameBytes();
  HeaderBuilder header(ByteOrder::LittleEndian);
  header.Tag("RIFF").U32(data_bytes + kWavHeaderBytes - kChunkHeadBytes).Tag("WAVE");
  header.Tag("fmt ").U32(kFormatChunkBytes).U16(kPcmFormatTag).U16(format.channels);
  header.U32(format.rate).U32(format.rate * format.FrameBytes());
  header.U16(format.FrameBytes()).U16(format.bits);
  header.Tag("data").U32(data_bytes);
  file.WriteAtStart(header.bytes());
}

void PcmFile_WriteAiffHeader(OutputFile& file, const PcmFormat& format, uint64_t frames) {
  constexpr int kCommonChunkBytes = 18;
  constexpr int kOffsetAndBlockSizeBytes = 8;
  const uint64_t data_bytes = frames * format.FrameBytes();
  HeaderBuilder header(ByteOrder::BigEndian);
  header.Tag("FORM").U32(data_bytes + kAiffHeaderBytes - kChunkHeadBytes).Tag("AIFF");
  header.Tag("COMM").U32(kCommonChunkBytes).U16(format.channels).U32(frames).U16(format.bits);
  header.Extended(format.rate);
  // The chunk's size includes the two zero words that follow it: 1000 frames of 16-bit stereo are
  // 4000 bytes, so 4008 here and 4046 for FORM.
  header.Tag("SSND").U32(data_bytes + kOffsetAndBlockSizeBytes).U32(0).U32(0);
  file.WriteAtStart(header.bytes());
}

}  // namespace

uint64_t PcmFile_MaxDataBytes(PcmFileKind kind) {
  // The outermost size is the largest one, so it sets the limit: the data plus 36 for WAV, plus 46
  // for AIFF.
  return UINT32_MAX - (HeaderBytes(kind) - kChunkHeadBytes);
}

PcmFileResult PcmFile_Create(const std::string& path, OutputFile& file, PcmFileKind kind) {
  // Checked before opening, so that an unknown kind leaves an existing file untouched.
  if (!IsKnown(kind)) return PcmFileResult::UnsupportedFormat;
  if (!file.Open(path)) return PcmFileResult::CannotOpen;
  constexpr std::array<uint8_t, kAiffHeaderBytes> kBlank{};
  return file.Write(std::span(kBlank).first(HeaderBytes(kind))) ? PcmFileResult::Ok
                                                                : PcmFileResult::WriteError;
}

PcmFileResult PcmFile_Finish(OutputFile& file, PcmFileKind kind, const PcmFormat& format,
                             uint64_t frames) {
  if (kind == PcmFileKind::Wav) PcmFile_WriteWavHeader(file, format, frames);
  if (kind == PcmFileKind::Aiff) PcmFile_WriteAiffHeader(file, format, frames);
  // Closes the file even for an unknown kind; a failed write takes precedence over InternalError.
  if (!file.Close()) return PcmFileResult::WriteError;
  return IsKnown(kind) ? PcmFileResult::Ok : PcmFileResult::InternalError;
}

}  // namespace audio_codec
