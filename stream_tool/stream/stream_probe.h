#pragma once

#include <map>

#include "stream_tool/stream/cdxa_sectors.h"
#include "stream_tool/stream/chunk_io.h"
#include "stream_tool/stream/mpeg_syntax.h"
#include "stream_tool/stream/stream_start.h"

namespace stream_tool {

// Tells an MPEG-1 system stream from an MPEG-2 program stream by the form of its first packet of
// video stream 0 or audio stream 0. That packet has to be reached from a pack header by the lengths
// of the items in between, with nothing but zero bytes between them, and lead on to the next pack
// header the same way: the bytes of a packet's start turn up by chance in other kinds of file. What
// comes before the first pack header is passed over, as is the frame of each sector in a VideoCD's
// track file; but whole packets in front of it whose lengths lead up to it belong to the stream.
// Where a damaged length breaks the packs, the next pack header is sought.
class CStreamProbe {
 public:
  explicit CStreamProbe(os::File& file);

  // `kind` is Unknown when the file holds no such packet, or is no program stream.
  [[nodiscard]] ErrorCode Probe(StreamKind& kind);

  // Tells a file that cannot be read at all from one that fails further on.
  bool has_read() const { return has_read_; }

  // Where the stream that Probe found begins: the splitter is to read the same bytes. The file's
  // start when it found none.
  const StreamStart& start() const { return start_; }

 private:
  StreamKind Scan();

  // The length of the pack header, system header or packet that `item` begins with; nothing
  // while more of it is needed. Anything else breaks the structure.
  std::optional<size_t> LengthOfItem(ByteView item);

  // Takes note of an item with a length, at `offset` in front of the first pack header.
  void OnItemBeforePacks(int64_t offset, size_t length);

  CChunkReader reader_;
  std::optional<CdxaSectors> sectors_;
  CByteBuffer unscanned_;
  StreamStart start_;
  bool has_read_ = false;
  bool in_packs_ = false;  // past a pack header, from which the packs follow on
  bool broken_ = false;    // the packs have broken off
  size_t unread_ = 0;      // bytes of the last item that are still to come
  int64_t scanned_ = 0;    // bytes of the stream before those unscanned
  std::optional<int64_t> first_pack_;
  // In front of the first pack header: where items end that follow on from each other exactly, and
  // where the first of them begins.
  std::map<int64_t, int64_t> lead_ins_;
  int64_t lead_in_ = 0;
  StreamKind packet_kind_ = StreamKind::Unknown;  // of the packet just passed, if it is stream 0's
};

}  // namespace stream_tool
