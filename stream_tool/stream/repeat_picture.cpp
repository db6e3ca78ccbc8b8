#include "stream_tool/stream/repeat_picture.h"

#include <iterator>

namespace stream_tool {
namespace {

struct Code {
  int value;
  int bits;
};

// macroblock_address_increment for 1 to 33 (ISO/IEC 11172-2, Table B.1).
constexpr Code kAddressIncrements[] = {
    {1, 1},   {3, 3},   {2, 3},   {3, 4},   {2, 4},   {3, 5},   {2, 5},   {7, 7},   {6, 7},
    {11, 8},  {10, 8},  {9, 8},   {8, 8},   {7, 8},   {6, 8},   {23, 10}, {22, 10}, {21, 10},
    {20, 10}, {19, 10}, {18, 10}, {35, 11}, {34, 11}, {33, 11}, {32, 11}, {31, 11}, {30, 11},
    {29, 11}, {28, 11}, {27, 11}, {26, 11}, {25, 11}, {24, 11},
};
constexpr Code kMacroblockEscape = {8, 11};

int Macroblocks(int dots) { return (dots + 15) / 16; }

// Each field of an interlaced picture is a whole number of macroblocks high.
int Rows(const PictureFormat& format) {
  return format.interlaced ? 2 * Macroblocks((format.height + 1) / 2) : Macroblocks(format.height);
}

void PutPictureHeader(CBitPacker& out, int temporal_reference) {
  out.PutStartCode(kPictureStart);
  out.PutBits(temporal_reference, 10);
  out.PutBits(static_cast<int>(PictureType::Predicted), 3);
  out.PutBits(0xFFFF, 16);  // vbv_delay
  out.PutBits(0, 1);        // full_pel_forward_vector
  out.PutBits(4, 3);        // forward_f_code
  out.PutBits(0, 1);        // extra_bit_picture
}

// A progressive frame is predicted and transformed as a frame, and its chroma is sampled so.
void PutCodingExtension(CBitPacker& out, const PictureDisplay& display) {
  out.PutStartCode(kExtensionStart);
  out.PutBits(8, 4);        // picture coding extension
  out.PutBits(0xFFFF, 16);  // the four f_codes
  out.PutBits(0, 2);        // intra_dc_precision
  out.PutBits(3, 2);        // picture_structure: a frame
  out.PutBits(display.top_field_first, 1);
  out.PutBits(display.progressive_frame, 1);  // frame_pred_frame_dct
  out.PutBits(0, 5);  // concealment_motion_vectors, q_scale_type, intra_vlc_format, alternate_scan,
                      // repeat_first_field
  out.PutBits(display.progressive_frame, 1);  // chroma_420_type
  out.PutBits(display.progressive_frame, 1);
  out.PutBits(0, 1);  // composite_display_flag
}

// `frame_modes` is whether the macroblock says how it is predicted and transformed.
void PutMacroblock(CBitPacker& out, bool frame_modes, int increment) {
  constexpr int kLargestIncrement = std::ssize(kAddressIncrements);
  for (; increment > kLargestIncrement; increment -= kLargestIncrement) {
    out.PutBits(kMacroblockEscape.value, kMacroblockEscape.bits);
  }
  out.PutBits(kAddressIncrements[increment - 1].value, kAddressIncrements[increment - 1].bits);

  out.PutBits(0b1, 1);                     // forward motion, with a coded pattern
  if (frame_modes) out.PutBits(0b100, 3);  // frame prediction, frame DCT
  out.PutBits(0b11, 2);                    // the zero vector
  out.PutBits(0b1010, 4);                  // the first luminance block only
  out.PutBits(0b10, 2);                    // its one coefficient, +1
  out.PutBits(0b10, 2);                    // end of block
}

void PutSlice(CBitPacker& out, bool frame_modes, int row, int macroblocks) {
  out.PutStartCode(static_cast<uint8_t>(kFirstSliceStart + row));
  out.PutBits(1, 5);  // quantizer_scale
  out.PutBits(0, 1);  // extra_bit_slice
  PutMacroblock(out, frame_modes, 1);
  if (macroblocks > 1) PutMacroblock(out, frame_modes, macroblocks - 1);
}

}  // namespace

bool CanBuildRepeatPicture(StreamKind kind, const PictureFormat& format) {
  return format.width > 0 && format.height > 0 &&
         (kind == StreamKind::Mpeg1 || Rows(format) <= kLastSliceStart);
}

CBitPacker BuildRepeatPicture(StreamKind kind, const PictureFormat& format, int temporal_reference,
                              const PictureDisplay& display) {
  const int columns = Macroblocks(format.width);
  CBitPacker out;
  PutPictureHeader(out, temporal_reference);
  if (kind == StreamKind::Mpeg1) {
    PutSlice(out, false, 0, columns * Macroblocks(format.height));
  } else {
    PutCodingExtension(out, display);
    for (int row = 0; row < Rows(format); ++row) {
      PutSlice(out, !display.progressive_frame, row, columns);
    }
  }
  return out;
}

}  // namespace stream_tool
