#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/media/graph/filter.h"
#include "platform/os/file.h"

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

  // The file as the writer left it, when the writer created or emptied it; nothing when it never
  // did. Before Run, or once Stop has returned.
  std::optional<os::FileStatus> FileLeft() const;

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
