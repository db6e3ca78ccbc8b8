#pragma once

#include <string>

namespace test {

// Program streams of four seconds at 29.97 pictures per second, with open GOPs and MPEG sound,
// multiplexed by outside programs.
enum class Recording { FfmpegVcd, FfmpegDvd, MplexVcd, MplexDvd };

// The path of a read-only file.
std::string ProgramStream(Recording recording);

// The sound of a DVD's program stream of one second, made by ffmpeg. Only MPEG-1 Layer I and II
// sound can become material.
enum class Sound {
  None,
  Layer3,
  HalfRate,    // MPEG-2 Layer II at 24000 Hz
  DamagedCrc,  // Layer II whose first frame fails its check
  Ac3,
  Lpcm,
  Layer2AndAc3,
};

// The path of a read-only file.
std::string ProgramStream(Sound sound);

// A stream of so many seconds as ffmpeg makes it for a disc: `target` is "ntsc-vcd", "pal-vcd" or
// "ntsc-dvd", the last with MPEG sound. The path of a read-only file.
std::string DiscStream(const std::string& target, int seconds);

// A stream of `seconds` with two B-pictures between references and Layer II sound, as ffmpeg's
// muxer `format` writes it: "mpeg" an MPEG-1 system stream, which has a pack header only in front
// of every few packets, or "vob" an MPEG-2 program stream. Both begin with a system header and a
// video packet in the first pack. The path of a read-only file.
std::string MuxedStream(const std::string& format, int seconds);

// A stream of `seconds` of pictures of one grey, with two B-pictures between references, as ffmpeg
// makes it for a disc: its video is mostly the zero bytes that stuff it to the disc's rate. The
// path of a read-only file.
std::string PlainDiscStream(const std::string& target, int seconds);

// A stream of `seconds` as `DiscStream` makes it, of numbered pictures with a click of 5 ms in its
// sound at every 30th, the sound beginning `sound_late` seconds after the picture. The path of a
// read-only file.
std::string ClickStream(const std::string& target, int seconds, double sound_late);

// A VideoCD's track file, as a disc's MPEGAV/AVSEQ01.DAT is read: a RIFF file of the form CDXA
// whose sectors each hold one of the stream's packs of 2324 bytes, and end with the check that a
// drive computes. Every 40th sound sector's trail of zeros has its first bytes chosen so that its
// check begins with 01 and the code of an item with a length: a start code, as on a real disc one
// sound sector in 950 or so has. The path of a read-only file.
std::string VideoCdTrack(const std::string& video_cd_stream);

// A program stream carried as the data stream of an MPEG transport stream, as ffmpeg carries it:
// its packs are cut by the transport packets' headers. The path of a read-only file.
std::string CarriedInTransportStream(const std::string& program_stream);

// Movies of other kinds that hold the start code of a video packet by chance, or as MPEG transport
// streams do, in the packets of their own. The path of a read-only file.
enum class OtherMovie { DvAvi, H264Avi, Mp4, TransportStream, Ogg };
std::string MovieFile(OtherMovie movie);

}  // namespace test
