#pragma once

#include "audio_codec/side_info.h"

// The encoder's choice of scale factors for one sub-band of one channel.
namespace audio_codec {

// Gives each part the smallest scale factor that covers its samples.
void MPA_ScaleFactors(const SubbandSamples::value_type& samples, SubbandCoding& coding);

// Lets parts with similar scale factors share one, and sets the selection that says so.
void MPA_ChooseScfsi(SubbandCoding& coding);

}  // namespace audio_codec
