/*
 * Gives the C signatures of the library's functions. The binding takes only their types, with
 * decltype, and finds the functions by name at run time, so a signature that differs from the
 * library's would go unnoticed until the call.
 */
#pragma once

#include <cstdint>

#include "engine/tv/tv_records.h"

// The functions that the TV-recording library exports.
namespace engine {

using TvConnection = intptr_t;

// The type of the programs that have been recorded.
constexpr int16_t kTvRecordedProgram = 1;

extern "C" {
[[gnu::visibility("default")]] int32_t KV_CountProgram(TvConnection connection, int32_t type);
// `capacity` is the number of ids that fit into `ids`.
[[gnu::visibility("default")]] int32_t KV_RetrieveProgram(TvConnection connection, int32_t type,
                                                          int32_t* ids, int32_t capacity);
[[gnu::visibility("default")]] int32_t KV_GetProgramType(TvConnection connection, int32_t id,
                                                         int16_t* type, int32_t* file_count,
                                                         int32_t* item_count);
// Both arrays must hold as many records as their counts say; the binding passes null for an array
// without records.
[[gnu::visibility("default")]] int32_t KV_GetRecording2(TvConnection connection, int32_t id,
                                                        TvInformationRecord* information,
                                                        int32_t file_count, TvFileRecord* files,
                                                        int32_t first_item, int32_t item_count,
                                                        TvItemRecord* items, int32_t* files_written,
                                                        int32_t* items_written);
}

}  // namespace engine
