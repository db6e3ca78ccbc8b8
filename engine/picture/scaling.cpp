/*
 * Scales and flips pictures with whole-number arithmetic. ScaleImageRect first turns each axis
 * into a list of runs, one for each destination element, that name the source elements feeding it.
 * It then walks the row runs and either picks the first element of each run or averages the whole
 * block. Averages are gathered in one scratch row of 64-bit sums, which must be zero whenever a
 * new destination row begins.
 */
#include "engine/picture/scaling.h"

#include <algorithm>
#include <vector>

#include "engine/picture/global_buffer.h"

namespace engine {
namespace {

// The source elements along one axis that make up one destination element.
struct Run {
  int first;
  int count;
};
using Runs = std::vector<Run>;

// Cuts `elements` into `slots` runs whose lengths differ by one at most.
Runs Distribute(int elements, int slots) {
  Runs runs;
  runs.reserve(slots);
  for (int64_t slot = 0, first = 0; slot < slots; ++slot) {
    // Each end is computed from the slot number, so rounding does not pile up and the last end is
    // exactly `elements`. Ten elements in 4 slots end at 2, 5, 7 and 10, which gives runs of 2, 3,
    // 2 and 3.
    const int64_t next = (slot + 1) * elements / slots;
    runs.push_back({static_cast<int>(first), static_cast<int>(next - first)});
    first = next;
  }
  return runs;
}

Runs SourceRuns(int source_count, int destination_count, bool average) {
  // Averaging is asked for only on an axis that shrinks, so no run is empty and TakeAverages never
  // divides by zero.
  if (average) return Distribute(source_count, destination_count);
  Runs runs;
  int element = 0;
  // The roles are swapped here: the destination is shared out among the source elements, and each
  // is repeated as often as its share. Two elements on 5 places get 2 and 3 copies. Five on 2
  // places get 0, 0, 1, 0 and 1, so elements 2 and 4 survive; `element` must advance for the
  // dropped ones too.
  for (const Run& copies : Distribute(destination_count, source_count)) {
    runs.insert(runs.end(), copies.count, {element++, 1});
  }
  return runs;
}

void PickRow(const uint8_t* source, const Runs& columns, int depth, uint8_t* out) {
  for (const Run& column : columns) {
    for (int byte = 0; byte < depth; ++byte) *out++ = source[column.first * depth + byte];
  }
}

// Runs once for each source row of a block, and the sums build up until TakeAverages empties them.
void AddRow(const uint8_t* source, const Runs& columns, int depth, uint64_t* sums) {
  for (const Run& column : columns) {
    for (int x = column.first; x < column.first + column.count; ++x) {
      for (int byte = 0; byte < depth; ++byte) sums[byte] += source[x * depth + byte];
    }
    sums += depth;
  }
}

// Leaves the sums cleared for the next row.
void TakeAverages(uint64_t* sums, const Runs& columns, int rows, int depth, uint8_t* out) {
  for (const Run& column : columns) {
    for (int byte = 0; byte < depth; ++byte) {
      *out++ = static_cast<uint8_t>(*sums / (static_cast<uint64_t>(rows) * column.count));
      *sums++ = 0;
    }
  }
}

}  // namespace

void ScaleImageRect(const uint8_t* source, uint8_t* destination, int source_row_size,
                    int destination_row_size, const os::Rect& source_rect,
                    const os::Rect& destination_rect, int bytes_per_element) {
  if (source_rect.IsEmpty() || destination_rect.IsEmpty()) return;
  const os::Size from{source_rect.Width(), source_rect.Height()};
  const os::Size to{destination_rect.Width(), destination_rect.Height()};

  // A picture that shrinks along one axis and keeps the other drops elements instead of averaging.
  const bool average_columns = to.width < from.width && to.height != from.height;
  // When both sides change, each axis is judged alone: 100 by 100 to 50 by 200 averages pairs of
  // columns and repeats each row twice.
  const bool average_rows = to.height < from.height && to.width != from.width;
  const Runs columns = SourceRuns(from.width, to.width, average_columns);

  // The first AddRow relies on this memory being zero-filled.
  CGlobalBuffer scratch(columns.size() * bytes_per_element * sizeof(uint64_t));
  auto* const sums = reinterpret_cast<uint64_t*>(scratch.Lock());
  if (!sums) return;

  for (const Run& rows : SourceRuns(from.height, to.height, average_rows)) {
    // The offset is widened before multiplying, since a large picture can exceed the range of int.
    const uint8_t* const top = source + ptrdiff_t{rows.first} * source_row_size;
    if (average_columns || average_rows) {
      for (ptrdiff_t y = 0; y < rows.count; ++y) {
        AddRow(top + y * source_row_size, columns, bytes_per_element, sums);
      }
      TakeAverages(sums, columns, rows.count, bytes_per_element, destination);
    } else {
      PickRow(top, columns, bytes_per_element, destination);
    }
    destination += destination_row_size;
  }
}

void FlipImageRect(uint8_t* bits, int row_size, int left, int top, int right, int bottom,
                   int bytes_per_element) {
  if (right <= left) return;
  // The rows are swapped in pairs from the outside in, so an odd middle row stays: with rows 0 to
  // 4, 0 trades with 4 and 1 with 3.
  for (ptrdiff_t upper = top, lower = bottom - 1; upper < lower; ++upper, --lower) {
    uint8_t* const row = bits + upper * row_size;
    std::swap_ranges(row + left * bytes_per_element, row + right * bytes_per_element,
                     bits + lower * row_size + left * bytes_per_element);
  }
}

}  // namespace engine
