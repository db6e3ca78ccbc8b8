#pragma once

#include <memory>
#include <string>

#include "platform/media/graph/filter.h"

namespace media {

class MovieRecipe;

// The end of every graph: it encodes a video and an audio pin and writes them into one file. The
// encoders are opened as the pins are connected, and the file is not touched before Run.
class FileWriter : public Filter {
 public:
  ~FileWriter() override;

  void SetFileName(std::string path) { path_ = std::move(path); }

  std::span<Pin* const> pins() const final;
  HRESULT Run(GraphEvents& events) final;
  void Stop() final;

 protected:
  FileWriter(std::string_view video_pin, std::string_view audio_pin);

  // Before the pins are connected.
  void SetRecipe(std::unique_ptr<MovieRecipe> recipe);

 private:
  class Pipeline;

  std::string path_;
  std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace media
