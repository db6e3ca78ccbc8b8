/*
 * Builds the shared tables at compile time, so they are ready before any code runs. The allocation
 * tables are assembled from runs of sub-bands, and their entries point into kQuantClasses, which
 * therefore has to be a static array. The scale factors and the window are computed from a ratio
 * and from half of the coefficients. The header's extern declarations give the constexpr
 * definitions external linkage, so its include must stay.
 */
#include "audio_codec/tables.h"

#include <algorithm>
#include <initializer_list>

namespace audio_codec {
namespace {

// A grouped code counts through all combinations of three samples: 3 steps make 27, which fit in 5
// bits, 5 make 125 in 7 bits, and 9 make 729 in 10 bits.
constexpr QuantClass kQuantClasses[] = {
    {3, 5, true, 7.00f},        {5, 7, true, 11.00f},       {7, 3, false, 16.00f},
    {9, 10, true, 20.84f},      {15, 4, false, 25.28f},     {31, 5, false, 31.59f},
    {63, 6, false, 37.75f},     {127, 7, false, 43.84f},    {255, 8, false, 49.89f},
    {511, 9, false, 55.93f},    {1023, 10, false, 61.96f},  {2047, 11, false, 67.98f},
    {4095, 12, false, 74.01f},  {8191, 13, false, 80.03f},  {16383, 14, false, 86.05f},
    {32767, 15, false, 92.01f}, {65535, 16, false, 98.01f},
};

// The list holds one step count for each nonzero allocation, so its length must be 2^field_bits -
// 1: two bits with {3, 5, 65535} fill allocations 1 to 3 and leave 0 null.
constexpr SubbandAllocations WithSteps(int field_bits, std::initializer_list<int> steps) {
  SubbandAllocations result{field_bits, {}};
  int allocation = 1;
  for (const int count : steps) {
    // Each count must occur in kQuantClasses, because a miss would store the pointer past its end.
    result.classes[allocation++] = std::ranges::find(kQuantClasses, count, &QuantClass::steps);
  }
  return result;
}

struct SubbandRun {
  int end;
  SubbandAllocations allocations;
};

// Each run starts where the one before it stopped and excludes its own end, so the ends must rise.
// Sub-bands from sblimit on keep zero field bits and null classes.
constexpr AllocTable FromRuns(std::initializer_list<SubbandRun> runs) {
  AllocTable table;
  for (const SubbandRun& run : runs) {
    while (table.sblimit < run.end) table.subbands[table.sblimit++] = run.allocations;
  }
  return table;
}

// With 27 the last run covers sub-bands 23 to 26; a limit of 23 or less would leave that run
// empty.
constexpr AllocTable HighRateTable(int sblimit) {
  return FromRuns({
      {3, WithSteps(
              4, {3, 7, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383, 32767, 65535})},
      {11, WithSteps(4, {3, 5, 7, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 65535})},
      {23, WithSteps(3, {3, 5, 7, 9, 15, 31, 65535})},
      {sblimit, WithSteps(2, {3, 5, 65535})},
  });
}

constexpr AllocTable LowRateTable(int sblimit) {
  return FromRuns({
      {2, WithSteps(4, {3, 5, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383, 32767})},
      {sblimit, WithSteps(3, {3, 5, 9, 15, 31, 63, 127})},
  });
}

// The synthesis window up to its centre, in 65536ths.
constexpr int kHalfWindow[] = {
    0,      -1,     -1,     -1,     -1,     -1,     -1,     -2,     -2,     -2,     -2,     -3,
    -3,     -4,     -4,     -5,     -5,     -6,     -7,     -7,     -8,     -9,     -10,    -11,
    -13,    -14,    -16,    -17,    -19,    -21,    -24,    -26,    -29,    -31,    -35,    -38,
    -41,    -45,    -49,    -53,    -58,    -63,    -68,    -73,    -79,    -85,    -91,    -97,
    -104,   -111,   -117,   -125,   -132,   -139,   -147,   -154,   -161,   -169,   -176,   -183,
    -190,   -196,   -202,   -208,   213,    218,    222,    225,    227,    228,    228,    227,
    224,    221,    215,    208,    200,    189,    177,    163,    146,    127,    106,    83,
    57,     29,     -2,     -36,    -72,    -111,   -153,   -197,   -244,   -294,   -347,   -401,
    -459,   -519,   -581,   -645,   -711,   -779,   -848,   -919,   -991,   -1064,  -1137,  -1210,
    -1283,  -1356,  -1428,  -1498,  -1567,  -1634,  -1698,  -1759,  -1817,  -1870,  -1919,  -1962,
    -2001,  -2032,  -2057,  -2075,  -2085,  -2087,  -2080,  -2063,  2037,   2000,   1952,   1893,
    1822,   1739,   1644,   1535,   1414,   1280,   1131,   970,    794,    605,    402,    185,
    -45,    -288,   -545,   -814,   -1095,  -1388,  -1692,  -2006,  -2330,  -2663,  -3004,  -3351,
    -3705,  -4063,  -4425,  -4788,  -5153,  -5517,  -5879,  -6237,  -6589,  -6935,  -7271,  -7597,
    -7910,  -8209,  -8491,  -8755,  -8998,  -9219,  -9416,  -9585,  -9727,  -9838,  -9916,  -9959,
    -9966,  -9935,  -9863,  -9750,  -9592,  -9389,  -9139,  -8840,  -8492,  -8092,  -7640,  -7134,
    6574,   5959,   5288,   4561,   3776,   2935,   2037,   1082,   70,     -998,   -2122,  -3300,
    -4533,  -5818,  -7154,  -8540,  -9975,  -11455, -12980, -14548, -16155, -17799, -19478, -21189,
    -22929, -24694, -26482, -28289, -30112, -31947, -33791, -35640, -37489, -39336, -41176, -43006,
    -44821, -46617, -48390, -50137, -51853, -53534, -55178, -56778, -58333, -59838, -61289, -62684,
    -64019, -65290, -66494, -67629, -68692, -69679, -70590, -71420, -72169, -72835, -73415, -73908,
    -74313, -74630, -74856, -74992, 75038,
};

}  // namespace

constexpr std::array<float, kNoScaleFactor + 1> kScaleFactors = [] {
  constexpr double kCubeRootOfTwo = 1.2599210498948732;
  std::array<float, kNoScaleFactor + 1> factors{};
  // Every third entry halves the factor: index 0 is 2, index 3 is 1 and index 6 is 0.5, but for
  // rounding. The running value is a double to keep the error of repeated division below float
  // precision.
  double factor = 2;
  for (float& entry : factors) {
    entry = static_cast<float>(factor);
    factor /= kCubeRootOfTwo;
  }
  // Replaces the computed value, about 9.5e-7, with one that is next to nothing but still
  // positive, so the table keeps falling to its end.
  factors[kNoScaleFactor] = 1e-20f;
  return factors;
}();

constexpr std::array<AllocTable, 4> kAllocTables = {HighRateTable(27), HighRateTable(30),
                                                    LowRateTable(8), LowRateTable(12)};

constexpr std::array<float, kWindowSlots* kSubbands> kSynthesisWindow = [] {
  std::array<float, kWindowSlots * kSubbands> window{};
  // Entry 0 stays 0 and is skipped because its mirror would be index 512, past the end. Index 1
  // also fills 511 with the opposite sign; index 256, the centre, is its own mirror and must keep
  // its sign.
  for (size_t i = 1; i < std::size(kHalfWindow); ++i) {
    window[i] = static_cast<float>(kHalfWindow[i]) / 65536;
    // The filter is symmetric, but the table carries a sign that flips every 64 values.
    window[window.size() - i] = i % 64 == 0 ? window[i] : -window[i];
  }
  return window;
}();

}  // namespace audio_codec
