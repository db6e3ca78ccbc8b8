/*
 * Feeds a graph with samples that a callback fills. ConnectTo settles the media type and sets the
 * peer, without which Run refuses to start; Run then streams on its own thread until the callback,
 * the peer or Stop ends it.
 */
#include "platform/media/graph/dummy_input.h"

#include "platform/media/thread_start.h"

namespace media {

HRESULT DummyInputFilter::ConnectTo(InputPin& peer) {
  MediaType type;
  for (int position = 0; callback_ && callback_->GetMediaType(position, type) == S_OK; ++position) {
    // A type must suit both sides. Once one does, a later failure is returned without trying
    // further types.
    if (Failed(callback_->CheckMediaType(type)) || Failed(peer.Accept(type))) continue;
    HRESULT result = callback_->SetMediaType(type);
    if (!Failed(result)) result = callback_->DecideBufferSize(allocator_);
    if (!Failed(result)) peer_ = &peer;
    return result;
  }
  return E_FAIL;
}

HRESULT DummyInputFilter::Run(GraphEvents& events) {
  if (!peer_) return E_FAIL;
  const bool started = StartThread(thread_, [this, &events](const std::stop_token& stop) {
    AbortOnFailure(events, [&] { return Stream(stop); });
    // Sent after a failure too, so that the peer does not wait for more samples.
    peer_->EndOfStream();
  });
  return started ? S_OK : E_OUTOFMEMORY;
}

void DummyInputFilter::Stop() {
  if (thread_.joinable()) {
    // Replacing the thread requests a stop and joins it; the thread ends the stream itself.
    // Without a thread, the branch below does so.
    thread_ = {};
  } else if (peer_) {
    peer_->EndOfStream();
  }
}

HRESULT DummyInputFilter::Stream(const std::stop_token& stop) {
  // Even a graph that is stopped at once gets a sample, so that its file can be played.
  HRESULT result;
  do {
    MediaSample sample = allocator_.NewSample();
    result = callback_->FillBuffer(sample);
    if (result == S_OK) result = peer_->Receive(std::move(sample));
  } while (result == S_OK && !stop.stop_requested());
  return result;
}

}  // namespace media
