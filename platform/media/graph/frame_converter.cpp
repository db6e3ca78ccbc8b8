#include "platform/media/graph/frame_converter.h"

#include <algorithm>
#include <vector>

#include "platform/media/vector_code.h"
#include "platform/os/packed_dib.h"

namespace media {
namespace {

constexpr int kFractionBits = 16;

// Colour differences keep this many bits behind the point until four of them have been averaged.
constexpr int kChromaBits = 6;

struct Weights {
  int red, green, blue;
};

struct Matrix {
  int black;
  Weights y, u, v;
};

constexpr Weights Scaled(double scale, double red, double green, double blue) {
  const auto fixed = [&](double weight) {
    return static_cast<int>(weight * scale * (1 << kFractionBits) + (weight < 0 ? -0.5 : 0.5));
  };
  return {fixed(red), fixed(green), fixed(blue)};
}

// The standard-definition matrix, for the given spans of levels.
constexpr Matrix MatrixFor(int black, double luma_span, double chroma_span) {
  return {black, Scaled(luma_span / 255, 0.299, 0.587, 0.114),
          Scaled(chroma_span / 255, -0.168736, -0.331264, 0.5),
          Scaled(chroma_span / 255, 0.5, -0.418688, -0.081312)};
}

constexpr Matrix kVideoLevels = MatrixFor(16, 219, 224);
constexpr Matrix kJpegLevels = MatrixFor(0, 255, 255);

VECTOR_CODE void SplitRow(const uint8_t* dots, int width, Matrix m, uint8_t* __restrict y,
                          int16_t* __restrict u, int16_t* __restrict v) {
  const int luma_offset = (m.black << kFractionBits) + (1 << (kFractionBits - 1));
  for (int x = 0; x < width; ++x) {
    const int blue = dots[3 * x];
    const int green = dots[3 * x + 1];
    const int red = dots[3 * x + 2];
    y[x] = static_cast<uint8_t>(
        (m.y.red * red + m.y.green * green + m.y.blue * blue + luma_offset) >> kFractionBits);
    u[x] = static_cast<int16_t>((m.u.red * red + m.u.green * green + m.u.blue * blue) >>
                                (kFractionBits - kChromaBits));
    v[x] = static_cast<int16_t>((m.v.red * red + m.v.green * green + m.v.blue * blue) >>
                                (kFractionBits - kChromaBits));
  }
}

// Each result is the mean of two neighbours from `a` and two from `b`, `kStep` apart from the last.
template <int kStep>
void AverageFours(const int16_t* a, const int16_t* b, int count, uint8_t* __restrict out) {
  constexpr int kShift = kChromaBits + 2;
  constexpr int kOffset = (128 << kShift) + (1 << (kShift - 1));
  for (int x = 0; x < count; ++x) {
    const int sum = a[kStep * x] + a[kStep * x + 1] + b[kStep * x] + b[kStep * x + 1];
    out[x] = static_cast<uint8_t>(std::min((sum + kOffset) >> kShift, 255));
  }
}

const uint8_t* PictureRow(os::ByteView picture, const AVFrame& frame, int y) {
  return &picture[static_cast<size_t>(frame.height - 1 - y) * os::PaddedRowSize(frame.width)];
}

void ConvertToPlanes(os::ByteView picture, AVFrame& frame) {
  const Matrix& matrix = frame.format == AV_PIX_FMT_YUVJ420P ? kJpegLevels : kVideoLevels;
  const int width = frame.width;
  // For each of U and V, the last even and the last odd row.
  std::vector<int16_t> rows[2][2];
  for (auto& plane : rows) std::ranges::fill(plane, std::vector<int16_t>(width + 3));

  for (int y = 0; y < frame.height; ++y) {
    SplitRow(PictureRow(picture, frame, y), width, matrix, PlaneRow(frame, 0, y),
             rows[0][y % 2].data(), rows[1][y % 2].data());
    for (int plane = 0; plane < 2; ++plane) {
      int16_t* const row = rows[plane][y % 2].data();
      std::fill_n(row + width, 3, row[width - 1]);
      if (frame.format == AV_PIX_FMT_YUV411P) {
        AverageFours<4>(row, row + 2, (width + 3) / 4, PlaneRow(frame, plane + 1, y));
      } else if (y % 2 == 1 || y == frame.height - 1) {
        AverageFours<2>(rows[plane][0].data(), row, (width + 1) / 2,
                        PlaneRow(frame, plane + 1, y / 2));
      }
    }
  }
}

}  // namespace

void ConvertToFrame(os::ByteView picture, AVFrame& frame) {
  const int row_size = frame.width * os::kBytesPerDot;
  if (frame.format == AV_PIX_FMT_BGR24) {
    for (int y = 0; y < frame.height; ++y) {
      std::copy_n(PictureRow(picture, frame, y), row_size,
                  PlaneRow(frame, 0, frame.height - 1 - y));
    }
  } else if (frame.format == AV_PIX_FMT_RGB24) {
    for (int y = 0; y < frame.height; ++y) {
      uint8_t* const row = PlaneRow(frame, 0, y);
      std::copy_n(PictureRow(picture, frame, y), row_size, row);
      for (int x = 0; x < row_size; x += os::kBytesPerDot) std::swap(row[x], row[x + 2]);
    }
  } else {
    ConvertToPlanes(picture, frame);
  }
}

}  // namespace media
