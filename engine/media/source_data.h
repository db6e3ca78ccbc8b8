#pragma once

#include <cstdint>

// What the source probe, "Dunmore.dll", tells about a file.
namespace engine {

enum class SourceKind : uint8_t { Other = 0, Mpeg1 = 1, Mpeg2 = 2 };

struct SourceDataBlock {
  uint8_t reserved0 = 0;
  SourceKind kind = SourceKind::Other;
  uint8_t reserved2[6] = {};
  uint16_t width = 0;
  uint16_t height = 0;
  uint8_t reserved12[37] = {};
  uint8_t has_audio = 0;  // 0: there is no sound that can be decoded.
  uint8_t reserved50[118] = {};
};
static_assert(sizeof(SourceDataBlock) == 168);

// The probe's export; 0 is success.
using GetSourceDataPropertyFunction = int16_t(const char* path, SourceDataBlock* block);

}  // namespace engine
