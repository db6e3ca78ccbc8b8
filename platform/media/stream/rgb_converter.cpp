/*
 * Turns decoded pictures into blue, green, red rows of a surface. Convert fills the surface
 * directly, or goes through an unturned one of its own when the picture has to be rotated.
 * ConvertUnturned uses ConvertPlanes for the listed planar formats at unchanged size, and the
 * scaling library for the rest. The unturned surface, the chroma rows and the scaler are kept
 * between calls, so calls on one converter must not overlap.
 */
#include "platform/media/stream/rgb_converter.h"

#include <algorithm>
#include <cmath>

#include "platform/media/stream/rotation.h"
#include "platform/media/vector_code.h"

namespace media {
namespace {

// The scaler is either fast or accurate. These formats are nearly all footage, so they get a loop
// of their own that is both.
constexpr AVPixelFormat kPlainFormats[] = {AV_PIX_FMT_YUV411P, AV_PIX_FMT_YUV420P,
                                           AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUVJ420P,
                                           AV_PIX_FMT_YUVJ422P};

// Products of 8-bit samples and these factors stay below 40 million in sum, well within an int.
constexpr int kFractionBits = 16;

struct Matrix {
  int black, luma, red_from_v, green_from_u, green_from_v, blue_from_u;
};

// Any colour space but BT.709 gets the 0.299 and 0.114 weights. Limited range is stretched: the
// luma factor is 255 / 219, or 76309 in fixed point, so a luma of 235 gives 219 * 76309, which
// rounds to 255.
Matrix MatrixOf(const AVFrame& picture) {
  const bool is_709 = picture.colorspace == AVCOL_SPC_BT709;
  const double red = is_709 ? 0.2126 : 0.299;
  const double blue = is_709 ? 0.0722 : 0.114;
  const double green = 1 - red - blue;
  const bool full = picture.color_range == AVCOL_RANGE_JPEG;
  const double chroma = 2 * (full ? 1 : 255.0 / 224);
  const auto fixed = [](double value) {
    return static_cast<int>(std::lround(std::ldexp(value, kFractionBits)));
  };
  return {full ? 0 : 16,
          fixed(full ? 1 : 255.0 / 219),
          fixed(chroma * (1 - red)),
          fixed(chroma * (1 - blue) * blue / green),
          fixed(chroma * (1 - red) * red / green),
          fixed(chroma * (1 - blue))};
}

// The shift rounds down, so callers add half a unit first. Values beyond either end are clamped,
// as strong colours can leave the range.
inline uint8_t ToByte(int fixed) {
  return static_cast<uint8_t>(std::min(std::max(fixed >> kFractionBits, 0), 255));
}

// Needs one chroma value per pixel, already widened by Repeat. `dots` must not overlap the inputs.
VECTOR_CODE void ConvertRow(const uint8_t* y, const uint8_t* u, const uint8_t* v, int width,
                            Matrix m, uint8_t* __restrict dots) {
  for (int x = 0; x < width; ++x) {
    const int luma = (y[x] - m.black) * m.luma + (1 << (kFractionBits - 1));
    const int blue = u[x] - 128;
    const int red = v[x] - 128;
    dots[3 * x] = ToByte(luma + m.blue_from_u * blue);
    dots[3 * x + 1] = ToByte(luma - m.green_from_u * blue - m.green_from_v * red);
    dots[3 * x + 2] = ToByte(luma + m.red_from_v * red);
  }
}

// Repeating, unlike blending, lets the encoder's averaging get the very same colours back.
template <int kTimes>
void Repeat(const uint8_t* from, int width, uint8_t* __restrict to) {
  // Writes whole groups, so it can run past the width: 5 pixels at 4 times write 8 bytes. The rows
  // therefore need up to 3 bytes to spare.
  for (int x = 0; x < (width + kTimes - 1) / kTimes; ++x) {
    for (int i = 0; i < kTimes; ++i) to[kTimes * x + i] = from[x];
  }
}

}  // namespace

bool RgbConverter::Convert(const AVFrame& picture, Surface& surface) {
  if (quarter_turns_ == 0) return ConvertUnturned(picture, surface);
  const os::Size size = TurnedSize(surface.size(), quarter_turns_);
  // Kept for the next picture and replaced only when the size changes.
  if (!unturned_ || unturned_->size() != size) unturned_ = Surface::Create(size.width, size.height);
  if (!unturned_ || !ConvertUnturned(picture, *unturned_)) return false;
  TurnPicture(*unturned_, quarter_turns_, surface);
  return true;
}

bool RgbConverter::ConvertUnturned(const AVFrame& picture, Surface& surface) {
  if (os::Size{picture.width, picture.height} != surface.size() ||
      std::ranges::count(kPlainFormats, picture.format) == 0) {
    return ConvertWithScaler(picture, surface);
  }
  ConvertPlanes(picture, surface);
  return true;
}

void RgbConverter::ConvertPlanes(const AVFrame& picture, Surface& surface) {
  const AVPixFmtDescriptor& layout =
      *av_pix_fmt_desc_get(static_cast<AVPixelFormat>(picture.format));
  const auto repeat = layout.log2_chroma_w == 2 ? Repeat<4> : Repeat<2>;
  // Interlaced 4:2:0 stores chroma by field, so rows 0 to 7 take chroma rows 0, 1, 0, 1, 2, 3, 2,
  // 3. The height must divide by 4: with 6 rows, row 5 would ask for chroma row 3 of only 0 to 2.
  const bool by_fields =
      layout.log2_chroma_h == 1 && picture.interlaced_frame && picture.height % 4 == 0;
  const Matrix matrix = MatrixOf(picture);
  blue_row_.resize(picture.width + 3);
  red_row_.resize(picture.width + 3);
  for (int y = 0; y < picture.height; ++y) {
    const int chroma_y = by_fields ? y / 4 * 2 + y % 2 : y >> layout.log2_chroma_h;
    repeat(PlaneRow(picture, 1, chroma_y), picture.width, blue_row_.data());
    repeat(PlaneRow(picture, 2, chroma_y), picture.width, red_row_.data());
    ConvertRow(PlaneRow(picture, 0, y), blue_row_.data(), red_row_.data(), picture.width, matrix,
               surface.Row(y));
  }
}

bool RgbConverter::ConvertWithScaler(const AVFrame& picture, Surface& surface) {
  // The call takes over the old context and either reuses or frees it, hence release() and not
  // get().
  scaler_.reset(sws_getCachedContext(scaler_.release(), picture.width, picture.height,
                                     static_cast<AVPixelFormat>(picture.format), surface.width(),
                                     surface.height(), AV_PIX_FMT_BGR24, kAccurateScaling, nullptr,
                                     nullptr, nullptr));
  if (!scaler_) return false;
  constexpr int kUnchanged = 1 << 16;
  const int* table = sws_getCoefficients(picture.colorspace);
  // Set for each picture, because colour space and range are not among the things that the cached
  // context is matched by. The output is full range, with contrast and saturation at 1.0 in 16.16
  // fixed point.
  sws_setColorspaceDetails(scaler_.get(), table, picture.color_range == AVCOL_RANGE_JPEG, table, 1,
                           0, kUnchanged, kUnchanged);
  uint8_t* const rows[4] = {surface.Row(0)};
  const int pitch[4] = {surface.pitch()};
  return sws_scale(scaler_.get(), picture.data, picture.linesize, 0, picture.height, rows, pitch) >
         0;
}

}  // namespace media
